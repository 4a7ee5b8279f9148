// The library file in %TEMP%, which every starting copy of the game writes and every running
// one has loaded.
#ifndef TANDREL_ENGINE_BINDING_LIBRARY_FILE_H
#define TANDREL_ENGINE_BINDING_LIBRARY_FILE_H

#include <windows.h>

#include <string>
#include <string_view>

namespace tandrel_binding {

// Writes the image to the file where that is possible, then holds the file against writers and
// compares it with the image. Keep it until the library has been loaded, so that what was
// compared is what gets loaded. Waits, for about a second at most, only while another copy is
// writing the same file.
class LibraryFile {
 public:
  LibraryFile(const std::wstring& path, std::string_view image);
  ~LibraryFile() { release(); }
  LibraryFile(const LibraryFile&) = delete;
  LibraryFile& operator=(const LibraryFile&) = delete;

  // True only when the file could be read and holds exactly the image.
  bool holds_image() const { return state_ == State::kImage; }

 private:
  enum class State { kImage, kBeingWritten, kUnusable };

  State hold_and_compare(const std::wstring& path, std::string_view image);
  void release();

  HANDLE file_ = INVALID_HANDLE_VALUE;
  State state_ = State::kUnusable;
};

}  // namespace tandrel_binding

#endif
