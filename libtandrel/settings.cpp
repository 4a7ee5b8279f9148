#include "settings.h"

#include <math.h>
#include <shlwapi.h>

#include "owner_text.h"
#include "tandrel.h"

namespace tandrel {
namespace {

intptr_t g_owner = 0;
WideText g_icon_path;
Utf8Text g_caption;

struct ButtonLabels {
  Utf8Text slot[kSlotCount];
  ButtonLabels() {
    static const char* const defaults[kSlotCount] = {"Abort", "Ignore", "OK",   "Cancel",
                                                     "Yes",   "No",     "Retry"};
    for (int i = 0; i < kSlotCount; ++i) slot[i].assign(defaults[i], length_of(defaults[i]));
  }
};

ButtonLabels& labels() {
  static ButtonLabels stored;
  return stored;
}

// A slot arrives as a real and is truncated toward zero; NaN and anything outside 0..6
// name no slot.
bool slot_from_real(double real, int* slot) {
  if (!(real > -1.0 && real < (double)kSlotCount)) return false;
  *slot = (int)real;
  return true;
}

// Absolute form of a path as GetFullPathNameW gives it in 260 units; false when it does
// not fit or cannot be formed.
bool full_path(const wchar_t* path, wchar_t (&out)[MAX_PATH]) {
  if (!path || !*path) return false;
  DWORD units = GetFullPathNameW(path, MAX_PATH, out, nullptr);
  return units > 0 && units < MAX_PATH;
}

}  // namespace

HWND resolve_dialog_owner() {
  HWND owner = (HWND)g_owner;
  if (!owner) owner = GetForegroundWindow();
  if (!owner) owner = GetDesktopWindow();
  return owner;
}

WideText caption_or(const wchar_t* fallback) {
  if (!g_caption.empty()) return widen(g_caption.c_str(), g_caption.size());
  return WideText(fallback, length_of(fallback));
}

WideText button_label(ButtonSlot slot) {
  const Utf8Text& label = labels().slot[slot];
  return widen(label.c_str(), label.size());
}

const WideText& icon_path() { return g_icon_path; }

}  // namespace tandrel

using namespace tandrel;

extern "C" {

const char* widget_get_system(void) { return "Win32"; }

double widget_set_system(const char*) { return 0.0; }

const char* widget_get_owner(void) {
  static char text[21];
  format_owner_text(g_owner, text);
  return text;
}

double widget_set_owner(const char* owner) {
  g_owner = parse_owner_text(owner);
  return 0.0;
}

const char* widget_get_icon(void) {
  static Utf8Text result;
  wchar_t absolute[MAX_PATH];
  if (full_path(g_icon_path.c_str(), absolute))
    result = narrow(absolute);
  else
    result = Utf8Text();
  return result.c_str();
}

double widget_set_icon(const char* path) {
  WideText wide = widen(path);
  wchar_t absolute[MAX_PATH];
  if (full_path(wide.c_str(), absolute) && PathFileExistsW(absolute))
    g_icon_path = static_cast<WideText&&>(wide);
  return 0.0;
}

const char* widget_get_caption(void) { return g_caption.c_str(); }

double widget_set_caption(const char* caption) {
  g_caption.assign(caption ? caption : "", length_of(caption));
  return 0.0;
}

const char* widget_get_button_name(double slot) {
  int index;
  if (!slot_from_real(slot, &index)) return "";
  return labels().slot[index].c_str();
}

double widget_set_button_name(double slot, const char* label) {
  int index;
  if (slot_from_real(slot, &index))
    labels().slot[index].assign(label ? label : "", length_of(label));
  return 0.0;
}

}  // extern "C"
