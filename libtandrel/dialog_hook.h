// The window hooks around every dialog of the library.
//
// A computer-based-training hook on the calling thread spots the dialog as it is created
// (the window whose parent is the dialog owner), keeps the owner enabled, and at the
// dialog's first activation places it, relabels its buttons and gives it its icon. A message
// hook notices when the host quits.
#ifndef TANDREL_DIALOG_HOOK_H
#define TANDREL_DIALOG_HOOK_H

#include <windows.h>

#include "dialog_icon.h"
#include "settings.h"

namespace tandrel {

enum class Decoration {
  kMessageBox,     // centred; OK, Cancel, Yes, No, Retry from slots 2 to 6
  kErrorBox,       // centred; OK and Cancel from slots 0 and 1
  kChooser,        // centred once; owner enabled at every creation
  kInputBox,       // moved up and left by half its size
  kMaskedInputBox  // as kInputBox, and item 1000 shows U+25CF for every character
};

// A hook on the calling thread, removed when this goes.
class ThreadHook {
 public:
  ThreadHook(int kind, HOOKPROC procedure)
      : hook_(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId())) {}
  ~ThreadHook() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  ThreadHook(const ThreadHook&) = delete;
  ThreadHook& operator=(const ThreadHook&) = delete;

 private:
  HHOOK hook_;
};

// Open while one dialog is shown, with all that the hooks know of it. Scopes nest: the owner
// stays enabled, so its window procedure can open a dialog over an open one.
class DialogScope {
 public:
  explicit DialogScope(Decoration decoration);
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

  HWND owner() const { return owner_; }
  // Whether the dialog's message loop took the host's WM_QUIT.
  bool ended_by_quit() const { return ended_by_quit_; }

 private:
  static LRESULT CALLBACK on_window_event(int code, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK on_message(int code, WPARAM wparam, LPARAM lparam);
  bool is_the_dialog(const CREATESTRUCTW& create) const;
  void window_created(HWND window, const CREATESTRUCTW& create);
  void window_activated();
  void keep_owner_enabled() const;
  void decorate() const;

  const Decoration decoration_;
  const HWND owner_;
  const HWND top_level_owner_;  // the owner, or the window that a child owner lies in
  const DialogIcon icon_;
  DialogScope* const outer_;
  HWND dialog_ = nullptr;  // the window recognised as the dialog
  bool decorated_ = false;
  bool ended_by_quit_ = false;
  int quit_code_ = 0;
  const ThreadHook window_hook_;
  const ThreadHook message_hook_;
};

// Whether a WM_QUIT waits for the calling thread's loop; it stays there.
bool quit_is_pending();

// Returns `show(owner)`, called with the hooks in place. The system ends a dialog at a quit as
// if it had been confirmed, so while the host is quitting the result is the empty one (0, FALSE,
// no text) whatever `show` gave, and no further dialog opens.
template <class Show>
auto run_dialog(Decoration decoration, Show show) -> decltype(show(HWND())) {
  if (quit_is_pending()) return {};
  DialogScope scope(decoration);
  auto result = show(scope.owner());
  if (scope.ended_by_quit() || quit_is_pending()) return {};
  return result;
}

}  // namespace tandrel

#endif
