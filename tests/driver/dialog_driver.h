// Test-side driver for real system dialogs under Wine.
//
// A DialogDriver runs a thread that waits for the next top-level window that a given
// thread (by default the test's own) or process opens, lets it settle, reads what a user
// would see (class, title, text, buttons, small icon, screen rectangle, owner state) and
// then answers it as the step says: press a button, Escape, or the close box.
#ifndef TANDREL_TESTS_DRIVER_DIALOG_DRIVER_H
#define TANDREL_TESTS_DRIVER_DIALOG_DRIVER_H

#include <windows.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dialog_windows.h"
#include "utf.h"

namespace tandrel_test {

using namespace automation;

enum class AnswerKind { kButton, kEscape, kClose, kNothing };

struct Step {
  AnswerKind kind = AnswerKind::kButton;
  int button = IDOK;
  // Runs on the driver thread after the dialog was read and before it is answered
  // (to type into a field, check something, wait for a resize).
  std::function<void(HWND, DialogInfo&)> before;
  // How long the window's rectangle must stay unchanged before it is read.
  int settle_ms = 250;
};

Step press(int button_id, std::function<void(HWND, DialogInfo&)> before = nullptr);
Step escape(std::function<void(HWND, DialogInfo&)> before = nullptr);
Step close_box(std::function<void(HWND, DialogInfo&)> before = nullptr);
// Does everything in its action and leaves the dialog to close by itself.
Step act(std::function<void(HWND, DialogInfo&)> action);

class DialogDriver {
 public:
  // Answers the dialogs in order, one step each. A dialog that does not open ends the run
  // (found stays false for it and the rest) and fails the test.
  explicit DialogDriver(std::vector<Step> steps, Target target = Target::this_thread());
  explicit DialogDriver(Step step, Target target = Target::this_thread())
      : DialogDriver(std::vector<Step>{std::move(step)}, target) {}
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
  std::vector<DialogInfo> seen_;
  std::thread thread_;
};

// While it lives, a dialog that the calling thread opens is cancelled and fails the test.
class NoDialogExpected {
 public:
  NoDialogExpected();
  ~NoDialogExpected();
  NoDialogExpected(const NoDialogExpected&) = delete;
  NoDialogExpected& operator=(const NoDialogExpected&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::set<HWND> opened_;
  std::thread thread_;
};

}  // namespace tandrel_test

#endif
