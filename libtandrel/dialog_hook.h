// The window hook around every dialog of the library.
//
// A computer-based-training hook on the calling thread spots the dialog as it is created
// (the window whose parent is the dialog owner), keeps the owner enabled, and at the
// dialog's first activation places it, relabels its buttons and gives it its icon.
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

// Open while one dialog is shown: resolves the owner, works out the icon and holds the
// hook; the hook is removed when the scope closes. One at a time per process.
class DialogScope {
 public:
  explicit DialogScope(Decoration decoration);
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

  HWND owner() const { return owner_; }

 private:
  HWND owner_;
  DialogIcon icon_;
  HHOOK hook_ = nullptr;
};

// The placement rules, kept apart from the Win32 calls.
// Centre of one rectangle over another, each halving dropping the remainder.
POINT centred_over(const RECT& owner, const RECT& box);
// The input box's top-left corner was put on the owner's centre: move it back by half.
POINT moved_back_by_half(const RECT& box);

}  // namespace tandrel

#endif
