/*
 * Answers dialogs from a second thread, since a modal call holds up the thread that made it.
 * DialogDriver works through its steps in order, one window each, and finish() joins the thread
 * before handing out what was read. NoDialogExpected does the reverse: it dismisses whatever opens
 * and fails the test for it.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

namespace tandrel_test {
namespace {

void answer(HWND hwnd, const Step& step, DialogInfo& info) {
  switch (step.kind) {
    case AnswerKind::kButton:
      info.answer = "button " + std::to_string(step.button);
      press_button(hwnd, step.button);
      break;
    case AnswerKind::kEscape:
      info.answer = "escape";
      send_escape(hwnd);
      break;
    case AnswerKind::kClose:
      info.answer = "close";
      press_close_box(hwnd);
      break;
    case AnswerKind::kNothing:
      info.answer = "nothing";
      break;
  }
}

}  // namespace

Step press(int button_id, std::function<void(HWND, DialogInfo&)> before) {
  return {AnswerKind::kButton, button_id, std::move(before)};
}

Step escape(std::function<void(HWND, DialogInfo&)> before) {
  return {AnswerKind::kEscape, 0, std::move(before)};
}

Step close_box(std::function<void(HWND, DialogInfo&)> before) {
  return {AnswerKind::kClose, 0, std::move(before)};
}

Step act(std::function<void(HWND, DialogInfo&)> action) {
  return {AnswerKind::kNothing, 0, std::move(action)};
}

DialogDriver::DialogDriver(std::vector<Step> steps, Target target)
    : steps_(std::move(steps)), target_(target) {
  // Sized before the thread starts, so run() only fills existing elements and a step it never
  // reaches still has an entry for finish() to check.
  seen_.resize(steps_.size());
  thread_ = std::thread([this] { run(); });
}

DialogDriver::~DialogDriver() { finish(); }

const std::vector<DialogInfo>& DialogDriver::finish() {
  if (thread_.joinable()) {
    thread_.join();
    // A call that shows nothing gives the cancel value too, so its result alone proves nothing.
    for (size_t i = 0; i < seen_.size(); ++i)
      EXPECT_TRUE(seen_[i].found) << "dialog " << i + 1 << " of " << seen_.size()
                                  << " never opened";
  }
  return seen_;
}

namespace {
// TANDREL_DRIVER_TRACE=1 prints when each step found, read and answered its window.
void trace(const char* what, size_t step) {
  static const bool on = getenv("TANDREL_DRIVER_TRACE") != nullptr;
  if (on) fprintf(stderr, "[driver %lu ms] step %u %s\n", GetTickCount(), (unsigned)step, what);
}

}  // namespace

void DialogDriver::run() {
  std::set<HWND> answered;
  trace("start", 0);
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    HWND dialog = nullptr;
    wait_until([&] { return (dialog = find_dialog(target_, answered)) != nullptr; });
    // The wait ran out, so the later steps are given up as well.
    if (!dialog) return;
    trace("found", i);
    settle_window(dialog, step.settle_ms);
    trace("settled", i);
    seen_[i] = read_dialog(dialog);
    if (step.before) step.before(dialog, seen_[i]);
    answer(dialog, step, seen_[i]);
    // Keeps the next search off this window, which may still be open, as after act().
    answered.insert(dialog);
    trace("answered", i);
    // The next step is another window: wait until this one has gone or been hidden.
    wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    trace("gone", i);
  }
}

NoDialogExpected::NoDialogExpected() {
  // The target is captured on the constructing thread; in the lambda's body this_thread() would
  // run on the worker.
  thread_ = std::thread([this, target = Target::this_thread()] {
    for (; !done_; Sleep(20)) {
      HWND dialog = find_dialog(target, opened_);
      if (!dialog) continue;
      opened_.insert(dialog);
      // A box with No but no Cancel gets IDNO; one with Cancel, or with neither, gets IDCANCEL.
      press_button(dialog,
                   GetDlgItem(dialog, IDCANCEL) || !GetDlgItem(dialog, IDNO) ? IDCANCEL : IDNO);
    }
  });
}

NoDialogExpected::~NoDialogExpected() {
  // Set before the join, or the loop would not end; opened_ is read after it, when the worker has
  // stopped writing.
  done_ = true;
  thread_.join();
  EXPECT_EQ(opened_.size(), 0u) << "dialogs opened where none should";
}

}  // namespace tandrel_test
