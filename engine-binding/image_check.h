// Checks a library file that the start-up could not rewrite before it gets loaded.
#ifndef ENGINE_BINDING_IMAGE_CHECK_H
#define ENGINE_BINDING_IMAGE_CHECK_H

#include <windows.h>

#include <cstddef>
#include <string>

namespace tandrel_binding {

// Opens the file for reading, denying every writer while it is held, and compares it with
// the expected bytes. Hold it until the library has been loaded from the file, so that
// what was compared is what gets loaded.
class held_file_check {
 public:
  held_file_check(const std::wstring& path, const unsigned char* expected, std::size_t size);
  ~held_file_check();
  held_file_check(const held_file_check&) = delete;
  held_file_check& operator=(const held_file_check&) = delete;

  // True only when the file could be read and holds exactly the expected bytes.
  bool identical() const { return identical_; }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool identical_ = false;
};

}  // namespace tandrel_binding

#endif
