// The message, question, retry and error boxes: MessageBoxW with the dialog hook.
#include <windows.h>

#include "dialog_hook.h"
#include "settings.h"
#include "tandrel.h"

namespace tandrel {
namespace {

// Shows the box and returns MessageBoxW's answer, 0 when it could not be shown or the host
// is quitting.
int show_box(const char* text, UINT style, const wchar_t* default_title, Decoration decoration) {
  WideText message = widen(text);
  WideText title = caption_or(default_title);
  return run_dialog(decoration, [&](HWND owner) {
    return MessageBoxW(owner, message.c_str(), title.c_str(), style);
  });
}

}  // namespace
}  // namespace tandrel

using tandrel::Decoration;
using tandrel::show_box;

extern "C" {

double show_message(const char* text) {
  show_box(text, MB_OK | MB_ICONINFORMATION, L"Information", Decoration::kMessageBox);
  return 1;
}

double show_message_cancelable(const char* text) {
  int answer = show_box(text, MB_OKCANCEL | MB_ICONQUESTION, L"Question", Decoration::kMessageBox);
  return answer == IDOK ? 1 : -1;
}

double show_question(const char* text) {
  int answer = show_box(text, MB_YESNO | MB_ICONQUESTION, L"Question", Decoration::kMessageBox);
  return answer == IDYES ? 1 : 0;
}

double show_question_cancelable(const char* text) {
  int answer =
      show_box(text, MB_YESNOCANCEL | MB_ICONQUESTION, L"Question", Decoration::kMessageBox);
  if (answer == IDYES) return 1;
  if (answer == IDNO) return 0;
  return -1;
}

double show_attempt(const char* text) {
  int answer = show_box(text, MB_RETRYCANCEL | MB_ICONERROR, L"Error", Decoration::kMessageBox);
  return answer == IDRETRY ? 0 : -1;
}

double show_error(const char* text, double fatal) {
  // Any value but 0.0 sets the flag, NaN included (NaN != 0.0 holds).
  bool abort_set = fatal != 0.0;
  UINT style = (abort_set ? MB_OK : MB_OKCANCEL) | MB_ICONERROR;
  int answer = show_box(text, style, L"Error", Decoration::kErrorBox);
  if (abort_set || answer == IDOK) ExitProcess(0);
  return -1;
}

}  // extern "C"
