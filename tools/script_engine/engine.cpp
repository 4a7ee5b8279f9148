// A stand-in for the VBScript engine, registered under "VBScript" in our Wine prefix only
// (Wine's own engine has no InputBox). It evaluates the InputBox expressions the library
// builds and reports everything else to the site as a script error.
//
// For the tests: the environment variable TANDREL_SCRIPT_RECORD names a file that receives
// every expression (UTF-8), and "<that file>.error" is written when an error was reported
// to the site; TANDREL_SCRIPT_UNAVAILABLE makes the engine impossible to create.
#include <windows.h>
#include <activscp.h>
#include <oleauto.h>

#include <string>

#include "files.h"
#include "input_box_call.h"
#include "input_dialog.h"
#include "utf.h"

namespace script_engine {
namespace {

// {F148E263-42F5-420E-B664-DC5629E8E926}, as in tools/wine-env.sh.
const CLSID kEngineId = {
    0xf148e263, 0x42f5, 0x420e, {0xb6, 0x64, 0xdc, 0x56, 0x29, 0xe8, 0xe9, 0x26}};

// VBScript run-time error 1002, "Syntax error".
const HRESULT kSyntaxError = (HRESULT)0x800A03EA;

HINSTANCE g_module = nullptr;
LONG g_objects = 0;

std::wstring environment(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableW(name, value, sizeof value / sizeof value[0]);
  return n > 0 && n < sizeof value / sizeof value[0] ? std::wstring(value, n) : std::wstring();
}

class ScriptError final : public IActiveScriptError {
 public:
  explicit ScriptError(HRESULT code) : code_(code) {}
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IActiveScriptError)) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG left = InterlockedDecrement(&references_);
    if (!left) delete this;
    return left;
  }
  STDMETHODIMP GetExceptionInfo(EXCEPINFO* info) override {
    if (!info) return E_POINTER;
    *info = EXCEPINFO();
    info->scode = code_;
    info->bstrSource = SysAllocString(L"Microsoft VBScript compilation error");
    info->bstrDescription = SysAllocString(L"Syntax error");
    return S_OK;
  }
  STDMETHODIMP GetSourcePosition(DWORD* context, ULONG* line, LONG* position) override {
    if (context) *context = 0;
    if (line) *line = 0;
    if (position) *position = 0;
    return S_OK;
  }
  STDMETHODIMP GetSourceLineText(BSTR* text) override {
    if (!text) return E_POINTER;
    *text = nullptr;
    return E_FAIL;
  }

 private:
  LONG references_ = 1;
  HRESULT code_;
};

#ifdef _WIN64
typedef DWORDLONG Cookie;
#else
typedef DWORD Cookie;
#endif

class Engine final : public IActiveScript, public IActiveScriptParse {
 public:
  Engine() { InterlockedIncrement(&g_objects); }
  ~Engine() {
    Close();
    InterlockedDecrement(&g_objects);
  }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IActiveScript)) {
      *object = static_cast<IActiveScript*>(this);
    } else if (IsEqualIID(iid, __uuidof(IActiveScriptParse))) {
      *object = static_cast<IActiveScriptParse*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG left = InterlockedDecrement(&references_);
    if (!left) delete this;
    return left;
  }

  // IActiveScript
  STDMETHODIMP SetScriptSite(IActiveScriptSite* site) override {
    if (!site) return E_POINTER;
    if (site_) return E_UNEXPECTED;
    site_ = site;
    site_->AddRef();
    return S_OK;
  }
  STDMETHODIMP GetScriptSite(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    return site_ ? site_->QueryInterface(iid, object) : S_FALSE;
  }
  STDMETHODIMP SetScriptState(SCRIPTSTATE state) override {
    if (!initialised_) return E_UNEXPECTED;
    state_ = state;
    return S_OK;
  }
  STDMETHODIMP GetScriptState(SCRIPTSTATE* state) override {
    if (!state) return E_POINTER;
    *state = state_;
    return S_OK;
  }
  STDMETHODIMP Close() override {
    if (site_) site_->Release();
    site_ = nullptr;
    state_ = SCRIPTSTATE_CLOSED;
    initialised_ = false;
    return S_OK;
  }
  STDMETHODIMP AddNamedItem(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP AddTypeLib(REFGUID, DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetScriptDispatch(LPCOLESTR, IDispatch** dispatch) override {
    if (dispatch) *dispatch = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetCurrentScriptThreadID(SCRIPTTHREADID* id) override {
    if (id) *id = GetCurrentThreadId();
    return S_OK;
  }
  STDMETHODIMP GetScriptThreadID(DWORD thread, SCRIPTTHREADID* id) override {
    if (id) *id = thread;
    return S_OK;
  }
  STDMETHODIMP GetScriptThreadState(SCRIPTTHREADID, SCRIPTTHREADSTATE* state) override {
    if (state) *state = SCRIPTTHREADSTATE_NOTINSCRIPT;
    return S_OK;
  }
  STDMETHODIMP InterruptScriptThread(SCRIPTTHREADID, const EXCEPINFO*, DWORD) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Clone(IActiveScript** clone) override {
    if (clone) *clone = nullptr;
    return E_NOTIMPL;
  }

  // IActiveScriptParse
  STDMETHODIMP InitNew() override {
    if (initialised_) return E_UNEXPECTED;
    initialised_ = true;
    state_ = SCRIPTSTATE_INITIALIZED;
    if (site_) site_->OnStateChange(state_);
    return S_OK;
  }
  STDMETHODIMP AddScriptlet(LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR,
                            Cookie, ULONG, DWORD, BSTR* name, EXCEPINFO*) override {
    if (name) *name = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP ParseScriptText(LPCOLESTR code, LPCOLESTR, IUnknown*, LPCOLESTR, Cookie, ULONG,
                               DWORD flags, VARIANT* result, EXCEPINFO* exception) override {
    if (!site_ || !initialised_) return E_UNEXPECTED;
    std::wstring expression = code ? code : L"";
    std::wstring record = environment(L"TANDREL_SCRIPT_RECORD");
    if (!record.empty()) automation::write_file(record, automation::utf8(expression));
    if (result) VariantInit(result);

    // Only an expression with a place for its value is evaluated: as statements the call
    // would show the box and throw its answer away.
    InputBoxCall call;
    if (!(flags & SCRIPTTEXT_ISEXPRESSION) || !result || !parse_input_box_call(expression, &call)) {
      ScriptError* error = new ScriptError(kSyntaxError);
      site_->OnScriptError(error);
      error->Release();
      if (!record.empty()) automation::write_file(record + L".error", "reported");
      if (exception) *exception = EXCEPINFO();
      return SCRIPT_E_REPORTED;
    }

    HWND owner = nullptr;
    IActiveScriptSiteWindow* window = nullptr;
    if (SUCCEEDED(site_->QueryInterface(IID_IActiveScriptSiteWindow, (void**)&window))) {
      window->GetWindow(&owner);
      window->EnableModeless(FALSE);
    }
    site_->OnEnterScript();
    std::wstring answer;
    bool ok = show_input_dialog(g_module, owner, call, &answer);
    site_->OnLeaveScript();
    if (window) {
      window->EnableModeless(TRUE);
      window->Release();
    }
    // Cancel gives the null string, which COM counts as empty.
    result->vt = VT_BSTR;
    result->bstrVal = ok ? SysAllocStringLen(answer.data(), (UINT)answer.size()) : nullptr;
    return S_OK;
  }

 private:
  LONG references_ = 1;
  IActiveScriptSite* site_ = nullptr;
  SCRIPTSTATE state_ = SCRIPTSTATE_UNINITIALIZED;
  bool initialised_ = false;
};

class Factory : public IClassFactory {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    Engine* engine = new Engine;
    HRESULT result = engine->QueryInterface(iid, object);
    engine->Release();
    return result;
  }
  STDMETHODIMP LockServer(BOOL lock) override {
    if (lock)
      InterlockedIncrement(&g_objects);
    else
      InterlockedDecrement(&g_objects);
    return S_OK;
  }
};

Factory g_factory;

}  // namespace
}  // namespace script_engine

using namespace script_engine;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_module = module;
  return TRUE;
}

__declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(id, kEngineId) || !environment(L"TANDREL_SCRIPT_UNAVAILABLE").empty())
    return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, object);
}

__declspec(dllexport) HRESULT WINAPI DllCanUnloadNow(void) {
  return g_objects == 0 ? S_OK : S_FALSE;
}

}  // extern "C"
