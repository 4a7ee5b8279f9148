// Finding the dialogs of a thread or process, reading what a user would see in them, and
// answering them.
#ifndef TANDREL_TOOLS_AUTOMATION_DIALOG_WINDOWS_H
#define TANDREL_TOOLS_AUTOMATION_DIALOG_WINDOWS_H

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace automation {

inline constexpr wchar_t kDialogClass[] = L"#32770";

struct Control {
  int id = 0;
  std::wstring cls;
  std::wstring text;
  HWND hwnd = nullptr;
};

struct DialogInfo {
  bool found = false;
  HWND hwnd = nullptr;
  std::wstring cls;
  std::wstring title;
  std::wstring text;              // the static control 0xFFFF (a message box's text)
  std::vector<Control> buttons;   // push buttons in creation order
  std::vector<Control> controls;  // every child control
  HICON small_icon = nullptr;
  RECT rect = {};
  HWND owner = nullptr;        // GW_OWNER
  bool owner_enabled = false;  // read while the dialog was open
  std::string answer;          // what the driver did

  const Control* control(int id) const;
  std::wstring button_text(int id) const;
  std::vector<int> button_ids() const;
  int width() const { return rect.right - rect.left; }
  int height() const { return rect.bottom - rect.top; }
};

// Which windows count: those of one thread, or of one process.
struct Target {
  DWORD thread_id = 0;
  DWORD process_id = 0;
  static Target this_thread() { return {GetCurrentThreadId(), 0}; }
  static Target process(DWORD pid) { return {0, pid}; }
};

// The target's first top-level window of that class that is not in `skip`; null when none is.
HWND find_window(const Target& target, const wchar_t* window_class, bool visible_only,
                 const std::set<HWND>& skip = {});

inline HWND find_dialog(const Target& target, const std::set<HWND>& skip = {}) {
  return find_window(target, kDialogClass, true, skip);
}

// Reads a window without answering it.
DialogInfo read_dialog(HWND dialog);

// Waits until the window's rectangle has not changed for quiet_ms (at most 10 s).
void settle_window(HWND hwnd, int quiet_ms);

// Text of a window or control.
std::wstring window_text(HWND hwnd);

// Sends Escape to the focused control of the window's thread, as a key press would.
void send_escape(HWND dialog);

// Presses a dialog button as a click would.
void press_button(HWND dialog, int id);

// Presses the close box of a window's title bar.
void press_close_box(HWND window);

// Polls until the predicate holds or the deadline passes; returns the last result.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 30000, int poll_ms = 20);

}  // namespace automation

#endif
