#include "dialog_windows.h"

namespace automation {
namespace {

std::wstring class_of(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

BOOL CALLBACK collect_window(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

BOOL CALLBACK collect_child(HWND hwnd, LPARAM param) {
  auto* info = reinterpret_cast<DialogInfo*>(param);
  Control control;
  control.hwnd = hwnd;
  control.id = GetDlgCtrlID(hwnd);
  control.cls = class_of(hwnd);
  control.text = window_text(hwnd);
  info->controls.push_back(control);
  LONG style = GetWindowLongW(hwnd, GWL_STYLE) & 0xF;
  bool push = style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON;
  if (control.cls == L"Button" && push && IsWindowVisible(hwnd)) info->buttons.push_back(control);
  if (control.id == 0xFFFF && control.cls == L"Static") info->text = control.text;
  return TRUE;
}

}  // namespace

const Control* DialogInfo::control(int id) const {
  for (const Control& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::wstring DialogInfo::button_text(int id) const {
  for (const Control& c : buttons)
    if (c.id == id) return c.text;
  return L"<none>";
}

std::vector<int> DialogInfo::button_ids() const {
  std::vector<int> ids;
  for (const Control& c : buttons) ids.push_back(c.id);
  return ids;
}

HWND find_window(const Target& target, const wchar_t* window_class, bool visible_only,
                 const std::set<HWND>& skip) {
  std::vector<HWND> windows;
  EnumWindows(collect_window, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    if (target.thread_id ? thread != target.thread_id : process != target.process_id) continue;
    if (skip.count(window) || (visible_only && !IsWindowVisible(window))) continue;
    if (class_of(window) == window_class) return window;
  }
  return nullptr;
}

void settle_window(HWND hwnd, int quiet_ms) {
  RECT last = {};
  GetWindowRect(hwnd, &last);
  DWORD stable_since = GetTickCount();
  const DWORD give_up = stable_since + 10000;
  while (GetTickCount() - stable_since < (DWORD)quiet_ms && GetTickCount() < give_up &&
         IsWindow(hwnd)) {
    Sleep(15);
    RECT now = {};
    GetWindowRect(hwnd, &now);
    if (!EqualRect(&now, &last)) {
      last = now;
      stable_since = GetTickCount();
    }
  }
}

std::wstring window_text(HWND hwnd) {
  wchar_t buffer[4096] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, (LPARAM)buffer, SMTO_ABORTIFHUNG, 2000, &copied);
  return buffer;
}

DialogInfo read_dialog(HWND dialog) {
  DialogInfo info;
  info.found = true;
  info.hwnd = dialog;
  info.cls = class_of(dialog);
  info.title = window_text(dialog);
  EnumChildWindows(dialog, collect_child, reinterpret_cast<LPARAM>(&info));
  DWORD_PTR icon = 0;
  SendMessageTimeoutW(dialog, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, 2000, &icon);
  info.small_icon = (HICON)icon;
  GetWindowRect(dialog, &info.rect);
  info.owner = GetWindow(dialog, GW_OWNER);
  info.owner_enabled = info.owner && IsWindowEnabled(info.owner);
  return info;
}

void send_escape(HWND dialog) {
  GUITHREADINFO gui = {};
  gui.cbSize = sizeof gui;
  HWND target = dialog;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui) && gui.hwndFocus)
    target = gui.hwndFocus;
  PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  PostMessageW(target, WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

void press_button(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

void press_close_box(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

bool wait_until(const std::function<bool()>& done, int timeout_ms, int poll_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start > (DWORD)timeout_ms) return done();
    Sleep(poll_ms);
  }
}

}  // namespace automation
