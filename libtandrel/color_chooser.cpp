// The colour choosers: the common colour dialog.
#include <windows.h>
#include <commdlg.h>

#include "chooser_rules.h"
#include "dialog_hook.h"
#include "tandrel.h"

namespace tandrel {
namespace {

// Shared by every colour dialog of the process, all black at load; never saved.
COLORREF g_custom_colors[16];

UINT_PTR CALLBACK on_color_dialog(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    // Asks for the keyboard focus, so that keys reach the dialog from the start.
    PostMessageW(dialog, WM_SETFOCUS, 0, 0);
    const CHOOSECOLORW* choose = reinterpret_cast<const CHOOSECOLORW*>(lparam);
    const wchar_t* title = choose ? reinterpret_cast<const wchar_t*>(choose->lCustData) : nullptr;
    if (title && title[0]) SetWindowTextW(dialog, title);
  }
  return 0;  // the dialog handles every message as usual
}

// The chosen colour, or -1 for Cancel, Escape, the close box or a failure.
double choose_color(double initial, const char* title) {
  WideText wide_title = widen(title);
  CHOOSECOLORW choose = {};
  choose.lStructSize = sizeof choose;
  choose.rgbResult = color_from_real(initial);
  choose.lpCustColors = g_custom_colors;
  choose.Flags = CC_RGBINIT | CC_ENABLEHOOK;
  choose.lCustData = (LPARAM)wide_title.c_str();
  choose.lpfnHook = on_color_dialog;
  const BOOL chosen = run_dialog(Decoration::kChooser, [&](HWND owner) {
    choose.hwndOwner = owner;
    return ChooseColorW(&choose);
  });
  return chosen ? (double)choose.rgbResult : -1;
}

}  // namespace
}  // namespace tandrel

extern "C" {

double get_color(double initial_color) { return tandrel::choose_color(initial_color, nullptr); }

double get_color_ext(double initial_color, const char* title) {
  return tandrel::choose_color(initial_color, title);
}

}  // extern "C"
