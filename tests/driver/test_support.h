// Small fixtures shared by the test programs.
#ifndef TANDREL_TESTS_DRIVER_TEST_SUPPORT_H
#define TANDREL_TESTS_DRIVER_TEST_SUPPORT_H

#include <windows.h>

#include <functional>
#include <string>

#include "files.h"

namespace tandrel_test {

using namespace automation;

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

  // Runs `action` inside the window's procedure, as a host runs its own events there, and
  // returns at once. For any thread.
  void post(std::function<void()> action) const;

 private:
  HWND hwnd_ = nullptr;
};

// A window's handle as the library's owner text.
std::string owner_text(HWND window);

// A 24-bit BMP image of the given size (GDI+ reads it).
std::string bmp_image(int width, int height);

}  // namespace tandrel_test

#endif
