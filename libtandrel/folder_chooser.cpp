// The folder choosers: the shell's folder browser.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "chooser_rules.h"
#include "com_handles.h"
#include "dialog_hook.h"
#include "tandrel.h"

namespace tandrel {
namespace {

// The item list the browser hands back belongs to the caller.
class ItemList {
 public:
  explicit ItemList(PIDLIST_ABSOLUTE items) : items_(items) {}
  ~ItemList() { CoTaskMemFree(items_); }
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  PIDLIST_ABSOLUTE get() const { return items_; }

 private:
  PIDLIST_ABSOLUTE items_;
};

int CALLBACK on_browser_event(HWND browser, UINT message, LPARAM, LPARAM data) {
  const wchar_t* folder = reinterpret_cast<const wchar_t*>(data);
  if (message == BFFM_INITIALIZED && folder && folder[0])
    SendMessageW(browser, BFFM_SETEXPANDED, TRUE, (LPARAM)folder);
  return 0;
}

// The chosen folder with its trailing backslash; empty for Cancel, Escape, the close box,
// a folder with no file-system path, or a failure. A null caption shows no text.
WideText choose_folder(const wchar_t* caption, const char* default_folder) {
  WideText folder = widen(default_folder);
  ComApartment com;  // the new-style browser needs COM on the calling thread
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW browse = {};
  browse.pszDisplayName = display_name;
  browse.lpszTitle = caption;
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
  browse.lpfn = on_browser_event;
  browse.lParam = (LPARAM)folder.c_str();
  return run_dialog(Decoration::kChooser, [&](HWND owner) {
    browse.hwndOwner = owner;
    ItemList chosen(SHBrowseForFolderW(&browse));
    wchar_t path[MAX_PATH] = {};
    if (!chosen.get() || !SHGetPathFromIDListW(chosen.get(), path)) return WideText();
    path[MAX_PATH - 1] = 0;
    return with_trailing_backslash(path);
  });
}

}  // namespace
}  // namespace tandrel

using tandrel::choose_folder;
using tandrel::keep_utf8;
using tandrel::Utf8Text;
using tandrel::WideText;

extern "C" {

const char* get_directory(const char* folder) {
  static Utf8Text result;
  return keep_utf8(result, choose_folder(nullptr, folder));
}

const char* get_directory_alt(const char* caption, const char* folder) {
  static Utf8Text result;
  WideText wide_caption = tandrel::widen(caption);
  return keep_utf8(result, choose_folder(wide_caption.c_str(), folder));
}

}  // extern "C"
