// The one kind of expression the stand-in engine evaluates:
//   InputBox("prompt", "title", "default", x, y)
// where each text is one or more string literals (every quote inside doubled, no line
// break) joined by " + vbNewLine + ", " + vbCr + " or " + vbLf + ", and x, y are integers in
// twips.
#ifndef TANDREL_TOOLS_SCRIPT_ENGINE_INPUT_BOX_CALL_H
#define TANDREL_TOOLS_SCRIPT_ENGINE_INPUT_BOX_CALL_H

#include <string>

namespace script_engine {

struct InputBoxCall {
  std::wstring prompt, title, default_text;
  long long x = 0, y = 0;
};

// False for anything outside the grammar (the real engine would report a syntax error
// or evaluate something else).
bool parse_input_box_call(const std::wstring& expression, InputBoxCall* call);

}  // namespace script_engine

#endif
