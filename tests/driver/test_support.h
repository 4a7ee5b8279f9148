// Small fixtures shared by the test programs.
#ifndef TANDREL_TEST_SUPPORT_H
#define TANDREL_TEST_SUPPORT_H

#include <windows.h>

#include <string>

namespace tandrel_test {

// A visible top-level window on the calling thread to own dialogs.
class OwnerWindow {
 public:
  OwnerWindow(int x, int y, int width, int height, HICON small_icon = nullptr);
  ~OwnerWindow();
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND hwnd() const { return hwnd_; }
  // The handle as the library's owner text.
  std::string id_text() const;

 private:
  HWND hwnd_ = nullptr;
};

// A fresh folder under %TEMP%, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::wstring& path() const { return path_; }
  std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
  void write(const std::wstring& name, const std::string& bytes) const;

 private:
  std::wstring path_;
};

// The whole content of a file, or if_missing when it cannot be opened.
std::string read_file(const std::wstring& path, const std::string& if_missing = "");

// A 24-bit BMP image of the given size (GDI+ reads it).
std::string bmp_image(int width, int height);

// Runs this test program again with the given arguments (e.g. a child scenario) and
// returns its exit code, or -1 if it could not start or did not end within the timeout.
int run_self(const std::wstring& arguments, int timeout_ms = 60000);

// Runs a command line and returns its exit code, -1 on failure or timeout.
int run_process(const std::wstring& command_line, int timeout_ms = 60000,
                const wchar_t* environment = nullptr);

}  // namespace tandrel_test

#endif
