// Test-side driver for real system dialogs under Wine.
//
// A DialogDriver runs a thread that waits for the next top-level window that a given
// thread (by default the test's own) or process opens, lets it settle, reads what a user
// would see (class, title, text, buttons, small icon, screen rectangle, owner state) and
// then answers it as the step says: press a button, Escape, or the close box.
#ifndef TANDREL_TEST_DIALOG_DRIVER_H
#define TANDREL_TEST_DIALOG_DRIVER_H

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tandrel_test {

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
  std::wstring text;                // the static control 0xFFFF (a message box's text)
  std::vector<Control> buttons;     // push buttons in creation order
  std::vector<Control> controls;    // every child control
  HICON small_icon = nullptr;
  RECT rect = {};
  HWND owner = nullptr;             // GW_OWNER
  bool owner_enabled = false;       // read while the dialog was open
  std::string answer;               // what the driver did

  const Control* control(int id) const;
  std::wstring button_text(int id) const;
  std::vector<int> button_ids() const;
  int width() const { return rect.right - rect.left; }
  int height() const { return rect.bottom - rect.top; }
};

enum class AnswerKind { kButton, kEscape, kClose, kNothing };

struct Step {
  AnswerKind kind = AnswerKind::kButton;
  int button = IDOK;
  // Runs on the driver thread after the dialog was read and before it is answered
  // (to type into a field, check something, wait for a resize).
  std::function<void(HWND, DialogInfo&)> before;
  // How long the window's rectangle must stay unchanged before it is read.
  int settle_ms = 250;
  // Only windows of this class count (empty: any class).
  std::wstring cls = L"#32770";
};

Step press(int button_id, std::function<void(HWND, DialogInfo&)> before = nullptr);
Step escape(std::function<void(HWND, DialogInfo&)> before = nullptr);
Step close_box(std::function<void(HWND, DialogInfo&)> before = nullptr);

// Which windows count: those of one thread, or of one process.
struct Target {
  DWORD thread_id = 0;
  DWORD process_id = 0;
  static Target this_thread() { return {GetCurrentThreadId(), 0}; }
  static Target process(DWORD pid) { return {0, pid}; }
};

class DialogDriver {
 public:
  // Answers the dialogs in order, one step each. Every step waits up to timeout_ms for
  // its window; a missing window ends the run (found stays false for it and the rest).
  explicit DialogDriver(std::vector<Step> steps, Target target = Target::this_thread(),
                        int timeout_ms = 30000);
  explicit DialogDriver(Step step, Target target = Target::this_thread(), int timeout_ms = 30000)
      : DialogDriver(std::vector<Step>{std::move(step)}, target, timeout_ms) {}
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // Joins the thread and returns what each step saw.
  const std::vector<DialogInfo>& finish();
  const DialogInfo& first() { return finish().front(); }

 private:
  void run();
  std::vector<Step> steps_;
  Target target_;
  int timeout_ms_;
  std::vector<DialogInfo> seen_;
  std::thread thread_;
  bool joined_ = false;
};

// Reads a window as DialogInfo does (without answering it).
DialogInfo read_dialog(HWND dialog);

// Waits until the window's rectangle has not changed for quiet_ms (at most 10 s).
void settle_window(HWND hwnd, int quiet_ms);

// Text of a window or control.
std::wstring window_text(HWND hwnd);

// Sends Escape to the focused control of the window's thread, as a key press would.
void send_escape(HWND dialog);

// Polls until the predicate holds or the deadline passes; returns the last result.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 30000, int poll_ms = 20);

// UTF-8 <-> UTF-16 for test expectations.
std::wstring wide(const std::string& utf8);
std::string utf8(const std::wstring& wide);

}  // namespace tandrel_test

#endif
