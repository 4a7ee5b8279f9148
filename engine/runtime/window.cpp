/*
 * Owns the one game window and its renderer, and turns Windows messages into game events, key
 * presses and the focus flag. `window_initialize` has to succeed before `graphics_initialize` can
 * attach a renderer, and the window stays hidden until `window_apply_settings`. Messages reach
 * `WndProc` through `handle_messages`, but Windows also calls it directly from inside calls such
 * as SetWindowPos, so its events can run in the middle of other functions here.
 */
#include "window.h"

#include <memory>

#include "game_data.h"
#include "input.h"
#include "lists.h"
#include "renderer.h"
#include "text_conversion.h"

namespace enigma {

namespace {
constexpr wchar_t kClassName[] = L"TandrelGameWindow";

// The registered class and the window; the renderer lives and dies with the window.
class MainWindow {
 public:
  MainWindow() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // Gives the window one device context of its own for its whole life, so a renderer can keep
    // using it between frames.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    registered_ = RegisterClassExW(&wc) != 0;
    if (!registered_) return;
    const DWORD style = window_style(showBorder, showIcons, isSizeable, false);
    RECT rect = {0, 0, 640, 480};
    // Grows the wanted client area to the outer size that CreateWindowExW expects; left and top
    // can turn negative, hence the subtractions below.
    AdjustWindowRect(&rect, style, FALSE);
    hwnd_ = CreateWindowExW(0, kClassName, L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                            rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                            wc.hInstance, nullptr);
  }
  ~MainWindow() {
    // The renderer must go while its window still exists; left to the member's own destruction, it
    // would go only after DestroyWindow. The class comes last because Windows refuses to
    // unregister one that still has a window.
    context_.reset();
    if (hwnd_) DestroyWindow(hwnd_);
    if (registered_) UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
  }
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  std::unique_ptr<GlContext> context_;

 private:
  bool registered_ = false;
  HWND hwnd_ = nullptr;
};

std::unique_ptr<MainWindow> the_window;
bool focused = false;

// Sizes the window so that its client area is w x h, and centres it on the primary screen. The
// frame is computed from the style the window has now, so a new style must be set before this
// call.
void set_client_size(HWND hwnd, int w, int h) {
  const DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
  RECT rect = {0, 0, w, h};
  AdjustWindowRect(&rect, style, FALSE);
  const int ww = rect.right - rect.left, wh = rect.bottom - rect.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - ww) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - wh) / 2;
  SetWindowPos(hwnd, nullptr, x, y, ww, wh, SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Returning 0 without DefWindowProcW keeps Windows from destroying the window: closing only
    // runs the instances' event and, with `treatCloseAsEscape`, posts the quit message that ends
    // `handle_messages`.
    case WM_CLOSE:
      for_each_instance([](object_basic* inst) { inst->myevent_closebutton(); });
      if (treatCloseAsEscape) PostQuitMessage(0);
      return 0;
    case WM_SETFOCUS:
      focused = true;
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // KF_REPEAT is set when the key was already down, so holding a key counts as one press. The
      // message still goes on to DefWindowProcW, which system keys such as Alt+F4 need.
      if (!(HIWORD(lparam) & KF_REPEAT)) input_key_pressed(int(wparam));
      break;
    case WM_PAINT: {
      // No step may come for a long while: the game can be waiting in a dialog.
      PAINTSTRUCT paint;
      // BeginPaint marks the window as painted; without it Windows would keep sending WM_PAINT,
      // even when there is no renderer to show a frame.
      BeginPaint(window, &paint);
      if (GlContext* context = graphics_context()) context->show_last_frame();
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT rect;
      GetClientRect(window, &rect);
      HBRUSH brush = CreateSolidBrush(COLORREF(windowColor));
      FillRect(reinterpret_cast<HDC>(wparam), &rect, brush);
      DeleteObject(brush);
      // Nonzero tells Windows that the background is already erased.
      return 1;
    }
    case WM_SIZE:
      for_each_instance(
          [](object_basic* inst) { static_cast<object_graphics*>(inst)->myevent_drawresize(); });
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool window_initialize() {
  the_window = std::make_unique<MainWindow>();
  if (!the_window->hwnd()) {
    the_window.reset();
    return false;
  }
  // Set only after the constructor has returned, so messages sent during creation still see the
  // old `hWnd` and no `the_window`.
  hWnd = the_window->hwnd();
  return true;
}

bool graphics_initialize() {
  if (!the_window) return false;
  the_window->context_ = std::make_unique<GlContext>(the_window->hwnd());
  if (!the_window->context_->ok()) {
    // A renderer that failed to start is dropped, so `graphics_context` gives null instead of an
    // unusable one.
    the_window->context_.reset();
    return false;
  }
  return true;
}

GlContext* graphics_context() { return the_window ? the_window->context_.get() : nullptr; }

void window_room_entered() {
  if (!the_window) return;
  enigma_user::window_set_caption(enigma_user::room_caption);
  // In full screen, or for a room without a positive size, the window keeps its size and takes
  // only the caption.
  if (!isFullScreen && enigma_user::room_width > 0 && enigma_user::room_height > 0)
    set_client_size(the_window->hwnd(), enigma_user::room_width, enigma_user::room_height);
}

void window_apply_settings() {
  if (!the_window) return;
  HWND hwnd = the_window->hwnd();
  SetWindowLongW(hwnd, GWL_STYLE,
                 LONG(window_style(showBorder, showIcons, isSizeable, isFullScreen)));
  if (isFullScreen) {
    SetWindowPos(hwnd, HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_FRAMECHANGED);
  } else {
    set_client_size(hwnd, enigma_user::room_width > 0 ? enigma_user::room_width : 640,
                    enigma_user::room_height > 0 ? enigma_user::room_height : 480);
    // Windows caches the frame, so a changed style takes effect only with SWP_FRAMECHANGED, which
    // `set_client_size` does not pass.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetForegroundWindow(hwnd);
  // Windows may refuse to bring the window to the front, so the flag comes from what really
  // happened.
  focused = GetForegroundWindow() == hwnd;
}

bool handle_messages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The quit message is removed from the queue here, so a later call no longer sees it; the
    // caller must act on the first false.
    if (msg.message == WM_QUIT) return false;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

// Messages that were already looked at but left in the queue do not end the wait, so the queue
// should be drained with `handle_messages` first.
void wait_for_messages(unsigned milliseconds) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
}

void window_destroy() {
  the_window.reset();
  hWnd = nullptr;
}

bool window_has_focus() { return focused; }

void window_client_size(int* w, int* h) {
  RECT rect = {0, 0, 640, 480};
  if (the_window) GetClientRect(the_window->hwnd(), &rect);
  *w = rect.right - rect.left;
  *h = rect.bottom - rect.top;
}

}  // namespace enigma

namespace enigma_user {

void window_set_caption(const std::string& caption) {
  if (enigma::hWnd) SetWindowTextW(enigma::hWnd, widen(caption).c_str());
}

}  // namespace enigma_user
