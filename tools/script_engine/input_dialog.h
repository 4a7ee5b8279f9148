// The stand-in's input box: a modal dialog on the calling thread, laid out like the
// system's (prompt, OK, Cancel, and the edit field 1000 holding the default text), its
// top-left corner at the call's X / 15, Y / 15 pixels.
#ifndef TANDREL_TOOLS_SCRIPT_ENGINE_INPUT_DIALOG_H
#define TANDREL_TOOLS_SCRIPT_ENGINE_INPUT_DIALOG_H

#include <windows.h>

#include <string>

#include "input_box_call.h"

namespace script_engine {

constexpr int kPromptId = 0xFFFF;
constexpr int kFieldId = 1000;

// True for OK, with the field's text in answer; false for Cancel, Escape, the close box
// and a box that could not be shown.
bool show_input_dialog(HINSTANCE module, HWND owner, const InputBoxCall& call,
                       std::wstring* answer);

}  // namespace script_engine

#endif
