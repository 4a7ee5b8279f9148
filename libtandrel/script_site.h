// The host side of Windows Script for the input box: names the dialog owner as the window
// of the engine's dialogs and takes script errors without showing anything.
#ifndef TANDREL_SCRIPT_SITE_H
#define TANDREL_SCRIPT_SITE_H

#include <windows.h>
#include <activscp.h>

namespace tandrel {

class CSimpleScriptSite : public IActiveScriptSite, public IActiveScriptSiteWindow {
 public:
  // A new site with one reference held by the caller; null when out of memory.
  static CSimpleScriptSite* create(HWND owner);

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;

  // IActiveScriptSite
  STDMETHODIMP GetLCID(LCID* lcid) override;
  STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item,
                           ITypeInfo** type_info) override;
  STDMETHODIMP GetDocVersionString(BSTR* version) override;
  STDMETHODIMP OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) override;
  STDMETHODIMP OnStateChange(SCRIPTSTATE state) override;
  STDMETHODIMP OnScriptError(IActiveScriptError* error) override;
  STDMETHODIMP OnEnterScript() override;
  STDMETHODIMP OnLeaveScript() override;

  // IActiveScriptSiteWindow
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP EnableModeless(BOOL enable) override;

 private:
  explicit CSimpleScriptSite(HWND owner) : owner_(owner) {}
  ~CSimpleScriptSite() = default;

  LONG references_ = 1;
  HWND owner_;
};

}  // namespace tandrel

#endif
