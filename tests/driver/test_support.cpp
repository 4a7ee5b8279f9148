/*
 * Provides a real window to own dialogs and a generated picture to load. The window's procedure
 * runs functions that arrive as posted messages, so an action posted from any thread executes on
 * the thread that created the window, once that thread dispatches messages. That same thread has
 * to destroy the window.
 */
#include "test_support.h"

#include <cstdint>
#include <memory>

namespace tandrel_test {
namespace {

constexpr UINT kRunAction = WM_APP;

LRESULT CALLBACK owner_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == kRunAction) {
    // Takes over the function allocated in post() and deletes it after the call, even if the
    // action throws.
    const std::unique_ptr<std::function<void()>> action(
        reinterpret_cast<std::function<void()>*>(lparam));
    (*action)();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

const wchar_t* owner_class() {
  // A function-local static registers the class once per process, at the first window; later
  // windows reuse it.
  static ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = owner_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TandrelTestOwner";
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    return RegisterClassW(&wc);
  }();
  (void)atom;
  return L"TandrelTestOwner";
}

}  // namespace

OwnerWindow::OwnerWindow(int x, int y, int width, int height, HICON small_icon) {
  hwnd_ = CreateWindowExW(0, owner_class(), L"Tandrel test owner", WS_OVERLAPPEDWINDOW, x, y, width,
                          height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (small_icon) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, (LPARAM)small_icon);
  ShowWindow(hwnd_, SW_SHOW);
  MoveWindow(hwnd_, x, y, width, height, TRUE);
  SetForegroundWindow(hwnd_);
  // Handles what showing and activating the window has queued so far, before the constructor
  // returns.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

OwnerWindow::~OwnerWindow() { DestroyWindow(hwnd_); }

std::string OwnerWindow::id_text() const { return owner_text(hwnd_); }

void OwnerWindow::post(std::function<void()> action) const {
  PostMessageW(hwnd_, kRunAction, 0,
               reinterpret_cast<LPARAM>(new std::function<void()>(std::move(action))));
}

std::string owner_text(HWND window) { return std::to_string((long long)(intptr_t)window); }

std::string bmp_image(int width, int height) {
  // BMP rows are padded to four bytes: width 3 needs 9 bytes and gets 12.
  int row = (width * 3 + 3) & ~3;
  int pixels = row * height;
  std::string out(54 + pixels, '\0');
  // Writes the number lowest byte first, as BMP headers need.
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (char)(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  out[26] = 1;
  out[28] = 24;
  put32(34, pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      char* p = &out[54 + y * row + x * 3];
      // Pixel bytes are in blue, green, red order; green rises by 10 per column and wraps from
      // column 26.
      p[0] = (char)0x20;
      p[1] = (char)(x * 10);
      p[2] = (char)0xE0;
    }
  return out;
}

}  // namespace tandrel_test
