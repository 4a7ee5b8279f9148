// The library's process-wide settings: owner window, icon path, caption, button labels.
#ifndef TANDREL_SETTINGS_H
#define TANDREL_SETTINGS_H

#include <windows.h>

#include "text.h"

namespace tandrel {

enum ButtonSlot {
  kSlotAbort,
  kSlotIgnore,
  kSlotOk,
  kSlotCancel,
  kSlotYes,
  kSlotNo,
  kSlotRetry,
  kSlotCount
};

// The window a dialog opening now belongs to: the set owner, else the foreground window,
// else the desktop.
HWND resolve_dialog_owner();

// The caption as UTF-16, or fallback while the caption is empty.
WideText caption_or(const wchar_t* fallback);

WideText button_label(ButtonSlot slot);

// The stored icon path as given (UTF-16); empty while none is stored.
const WideText& icon_path();

}  // namespace tandrel

#endif
