#include "script_site.h"

#include <stdlib.h>

#include <new>

namespace tandrel {

CSimpleScriptSite* CSimpleScriptSite::create(HWND owner) {
  // malloc rather than operator new: the library is built without exceptions.
  void* memory = malloc(sizeof(CSimpleScriptSite));
  return memory ? new (memory) CSimpleScriptSite(owner) : nullptr;
}

STDMETHODIMP CSimpleScriptSite::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IActiveScriptSite)) {
    *object = static_cast<IActiveScriptSite*>(this);
  } else if (IsEqualIID(iid, IID_IActiveScriptSiteWindow)) {
    *object = static_cast<IActiveScriptSiteWindow*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) CSimpleScriptSite::AddRef() { return InterlockedIncrement(&references_); }

STDMETHODIMP_(ULONG) CSimpleScriptSite::Release() {
  LONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    this->~CSimpleScriptSite();
    free(this);
  }
  return left;
}

// The engine's own default locale.
STDMETHODIMP CSimpleScriptSite::GetLCID(LCID*) { return E_NOTIMPL; }

// The expression names no items of the host.
STDMETHODIMP CSimpleScriptSite::GetItemInfo(LPCOLESTR, DWORD, IUnknown** item,
                                            ITypeInfo** type_info) {
  if (item) *item = nullptr;
  if (type_info) *type_info = nullptr;
  return TYPE_E_ELEMENTNOTFOUND;
}

STDMETHODIMP CSimpleScriptSite::GetDocVersionString(BSTR* version) {
  if (version) *version = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP CSimpleScriptSite::OnScriptTerminate(const VARIANT*, const EXCEPINFO*) { return S_OK; }

STDMETHODIMP CSimpleScriptSite::OnStateChange(SCRIPTSTATE) { return S_OK; }

// Taken as handled: a failed box gives the empty text, nothing is shown to the user.
STDMETHODIMP CSimpleScriptSite::OnScriptError(IActiveScriptError*) { return S_OK; }

STDMETHODIMP CSimpleScriptSite::OnEnterScript() { return S_OK; }

STDMETHODIMP CSimpleScriptSite::OnLeaveScript() { return S_OK; }

STDMETHODIMP CSimpleScriptSite::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = owner_;
  return S_OK;
}

// The owner stays enabled while the box is open, so there is nothing to switch.
STDMETHODIMP CSimpleScriptSite::EnableModeless(BOOL) { return S_OK; }

}  // namespace tandrel
