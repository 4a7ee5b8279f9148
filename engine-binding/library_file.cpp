#include "library_file.h"

#include <cstdio>
#include <fstream>

namespace tandrel_binding {
namespace {

constexpr DWORD kWaitForWriterMs = 1000;
constexpr DWORD kPollMs = 10;

// Fails silently, as when a running copy has the file loaded.
void write_image(const std::wstring& path, std::string_view image) {
  std::wofstream(path.c_str(), std::ios::out | std::ios::trunc).close();
  FILE* file = nullptr;
  if (_wfopen_s(&file, path.c_str(), L"wb") != 0) return;
  std::fwrite(image.data(), 1, image.size(), file);
  std::fclose(file);
}

}  // namespace

LibraryFile::LibraryFile(const std::wstring& path, std::string_view image) {
  const DWORD start = GetTickCount();
  for (;;) {
    // At every round, since holding the file in the last one may have thwarted the other copy.
    write_image(path, image);
    state_ = hold_and_compare(path, image);
    if (state_ != State::kBeingWritten || GetTickCount() - start >= kWaitForWriterMs) return;
    release();
    Sleep(kPollMs);
  }
}

LibraryFile::State LibraryFile::hold_and_compare(const std::wstring& path, std::string_view image) {
  file_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file_ == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_SHARING_VIOLATION ? State::kBeingWritten : State::kUnusable;

  std::string content(image.size() + 1, '\0');  // one more, so that a longer file shows
  DWORD size = 0;
  if (!ReadFile(file_, content.data(), static_cast<DWORD>(content.size()), &size, nullptr))
    return State::kUnusable;
  // A writer empties the file and lets go of it before it opens it to write.
  if (size == 0) return State::kBeingWritten;
  content.resize(size);
  return content == image ? State::kImage : State::kUnusable;
}

void LibraryFile::release() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
}

}  // namespace tandrel_binding
