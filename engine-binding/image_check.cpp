#include "image_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tandrel_binding {

namespace {

bool content_equals(HANDLE file, const unsigned char* expected, std::size_t size) {
  LARGE_INTEGER file_size;
  if (!GetFileSizeEx(file, &file_size) || file_size.QuadPart < 0 ||
      static_cast<unsigned long long>(file_size.QuadPart) != size) {
    return false;
  }
  std::vector<unsigned char> chunk(64 * 1024);
  std::size_t offset = 0;
  while (offset < size) {
    DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(chunk.size(), size - offset));
    DWORD got = 0;
    if (!ReadFile(file, chunk.data(), wanted, &got, nullptr) || got == 0) return false;
    if (std::memcmp(chunk.data(), expected + offset, got) != 0) return false;
    offset += got;
  }
  // Nothing may follow (the size could have changed before this handle denied writers).
  unsigned char extra;
  DWORD got = 0;
  return ReadFile(file, &extra, 1, &got, nullptr) && got == 0;
}

}  // namespace

held_file_check::held_file_check(const std::wstring& path, const unsigned char* expected,
                                 std::size_t size) {
  file_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file_ == INVALID_HANDLE_VALUE) return;
  identical_ = content_equals(file_, expected, size);
}

held_file_check::~held_file_check() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

}  // namespace tandrel_binding
