#include "dialog_fields.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "handles.h"

namespace tour {
namespace {

BOOL CALLBACK find_edit(HWND child, LPARAM param) {
  wchar_t cls[32] = {};
  GetClassNameW(child, cls, 32);
  if (lstrcmpiW(cls, L"Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(param) = child;
  return FALSE;
}

std::wstring trimmed_folder(std::wstring path) {
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  CharUpperBuffW(&path[0], DWORD(path.size()));
  return path;
}

}  // namespace

void type_text(HWND edit, const std::wstring& text) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(edit, WM_SETTEXT, 0, (LPARAM)text.c_str(), SMTO_ABORTIFHUNG, 5000, &ignored);
}

HWND file_name_edit(HWND file_dialog) {
  HWND combo = GetDlgItem(file_dialog, 0x47c);
  if (!combo) return nullptr;
  HWND edit = nullptr;
  EnumChildWindows(combo, find_edit, (LPARAM)&edit);
  return edit;
}

std::wstring file_dialog_folder(HANDLE process, HWND file_dialog) {
  const int units = MAX_PATH * 2;
  automation::RemoteMemory buffer(process, units * sizeof(wchar_t));
  if (!buffer.address()) return L"";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(file_dialog, CDM_GETFOLDERPATH, units, (LPARAM)buffer.address(),
                           SMTO_ABORTIFHUNG, 5000, &length))
    return L"";
  std::vector<wchar_t> path(units + 1, 0);
  SIZE_T got = 0;
  if (!ReadProcessMemory(process, buffer.address(), path.data(), units * sizeof(wchar_t), &got))
    return L"";
  return path.data();
}

bool select_folder(HANDLE process, HWND browser, const std::wstring& folder) {
  const SIZE_T bytes = (folder.size() + 1) * sizeof(wchar_t);
  automation::RemoteMemory text(process, bytes);
  SIZE_T put = 0;
  if (!text.address() || !WriteProcessMemory(process, text.address(), folder.c_str(), bytes, &put))
    return false;
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(browser, BFFM_SETSELECTIONW, TRUE, (LPARAM)text.address(),
                             SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
}

bool same_folder(std::wstring a, std::wstring b) { return trimmed_folder(a) == trimmed_folder(b); }

}  // namespace tour
