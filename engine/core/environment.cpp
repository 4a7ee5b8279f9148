#include "environment.h"

#include <windows.h>

#include "text_conversion.h"

namespace {

std::string current_directory_with_separator() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), &buffer[0]);
    if (length == 0) return "\\";
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(length);  // too small: length is the size needed, NUL included
  }
  std::string directory = shorten(buffer);
  if (directory.empty() || directory.back() != '\\') directory += '\\';
  return directory;
}

}  // namespace

namespace enigma_user {

std::string working_directory = current_directory_with_separator();

std::string environment_get_variable(const std::string& name) {
  const std::wstring wide_name = widen(name);
  std::wstring value(256, L'\0');
  for (;;) {
    DWORD length =
        GetEnvironmentVariableW(wide_name.c_str(), &value[0], static_cast<DWORD>(value.size()));
    if (length == 0) return std::string();  // not set, or set to the empty text
    if (length < value.size()) {
      value.resize(length);
      return shorten(value);
    }
    value.resize(length);  // too small: length is the size needed, NUL included
  }
}

}  // namespace enigma_user
