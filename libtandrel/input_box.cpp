// The input boxes: the VBScript engine's InputBox, evaluated through Windows Script.
#include <windows.h>
#include <activscp.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "com_handles.h"
#include "dialog_hook.h"
#include "input_rules.h"
#include "script_site.h"
#include "settings.h"
#include "tandrel.h"

namespace tandrel {
namespace {

using Microsoft::WRL::ComPtr;

// The one result of the four exports, valid until the next call of any of them.
Utf8Text g_result;

// Evaluates the expression and gives its value as text; empty for every failure.
WideText evaluate(const WideText& expression, HWND owner) {
  CLSID engine_id;
  if (FAILED(CLSIDFromProgID(L"VBScript", &engine_id))) return WideText();
  ComPtr<IActiveScript> engine;
  if (FAILED(CoCreateInstance(engine_id, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                              (void**)engine.GetAddressOf())))
    return WideText();
  // IID_IActiveScriptParse32/64 is missing from MinGW's uuid library; the header's
  // __uuidof declaration gives it.
  ComPtr<IActiveScriptParse> parse;
  if (FAILED(engine->QueryInterface(__uuidof(IActiveScriptParse), (void**)parse.GetAddressOf())))
    return WideText();

  ComPtr<IActiveScriptSite> site;
  *site.GetAddressOf() = CSimpleScriptSite::create(owner);  // takes over its one reference
  if (!site.Get()) return WideText();

  WideText text;
  if (SUCCEEDED(engine->SetScriptSite(site.Get())) && SUCCEEDED(parse->InitNew())) {
    Variant value;
    EXCEPINFO exception = {};
    HRESULT evaluated = parse->ParseScriptText(expression.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                               SCRIPTTEXT_ISEXPRESSION, value.get(), &exception);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    // The value as text; a null BSTR and a value with no text form count as empty.
    if (SUCCEEDED(evaluated) &&
        SUCCEEDED(VariantChangeType(value.get(), value.get(), 0, VT_BSTR)) && value.get()->bstrVal)
      text.assign(value.get()->bstrVal, SysStringLen(value.get()->bstrVal));
  }
  // Close drops the engine's reference to the site.
  engine->Close();
  return text;
}

// Shows the box and leaves its answer (UTF-8) in the shared result.
const char* input_box(const WideText& prompt, const WideText& default_text, bool masked) {
  WideText title = caption_or(L"Input Query");
  ComApartment apartment;
  WideText answer =
      run_dialog(masked ? Decoration::kMaskedInputBox : Decoration::kInputBox, [&](HWND owner) {
        RECT over;
        if (!GetWindowRect(owner, &over)) over = RECT();
        WideText expression = input_box_expression(prompt, title, default_text,
                                                   centre_in_twips(over.left, over.right),
                                                   centre_in_twips(over.top, over.bottom));
        return expression.empty() ? WideText() : evaluate(expression, owner);
      });
  return keep_utf8(g_result, answer);
}

double number_box(const char* prompt, double default_value, bool masked) {
  char default_text[kNumberTextUnits];
  format_input_number(default_value, default_text);
  return parse_input_number(input_box(widen(prompt), widen(default_text), masked));
}

}  // namespace
}  // namespace tandrel

using tandrel::input_box;
using tandrel::number_box;
using tandrel::widen;

extern "C" {

const char* get_string(const char* prompt, const char* default_text) {
  return input_box(widen(prompt), widen(default_text), false);
}

const char* get_password(const char* prompt, const char* default_text) {
  return input_box(widen(prompt), widen(default_text), true);
}

double get_integer(const char* prompt, double default_value) {
  return number_box(prompt, default_value, false);
}

double get_passcode(const char* prompt, double default_value) {
  return number_box(prompt, default_value, true);
}

}  // extern "C"
