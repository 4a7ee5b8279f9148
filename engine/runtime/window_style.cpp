/*
 * Turns the window settings into style bits; full screen or a missing border overrides the other
 * two.
 */
#include "window.h"

namespace enigma {

DWORD window_style(bool show_border, bool show_icons, bool sizeable, bool full_screen) {
  if (full_screen || !show_border) return WS_POPUP | WS_CLIPCHILDREN;
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_BORDER | WS_CLIPCHILDREN;
  // The minimise and maximise boxes need WS_SYSMENU to appear, so they are set together.
  if (show_icons) style |= WS_SYSMENU | WS_MINIMIZEBOX | (sizeable ? WS_MAXIMIZEBOX : 0);
  if (sizeable) style |= WS_THICKFRAME;
  return style;
}

}  // namespace enigma
