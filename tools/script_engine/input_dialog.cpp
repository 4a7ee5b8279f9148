#include "input_dialog.h"

#include <vector>

namespace script_engine {
namespace {

// An in-memory dialog template (DLGTEMPLATE and its items, DWORD-aligned).
class Template {
 public:
  Template(DWORD style, short cx, short cy) {
    words_.resize(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(words_.data());
    head->style = style;
    head->cx = cx;
    head->cy = cy;
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    words_.push_back(0);  // the title is set when the box opens
    words_.push_back(8);  // DS_SETFONT: point size and face
    text(L"MS Shell Dlg");
  }

  void item(WORD cls, WORD id, DWORD style, short x, short y, short cx, short cy,
            const wchar_t* label) {
    align();
    size_t at = words_.size();
    words_.resize(at + sizeof(DLGITEMTEMPLATE) / sizeof(WORD));
    DLGITEMTEMPLATE* it = reinterpret_cast<DLGITEMTEMPLATE*>(&words_[at]);
    it->style = style | WS_CHILD | WS_VISIBLE;
    it->x = x;
    it->y = y;
    it->cx = cx;
    it->cy = cy;
    it->id = id;
    words_.push_back(0xFFFF);
    words_.push_back(cls);
    text(label);
    words_.push_back(0);  // no creation data
    reinterpret_cast<DLGTEMPLATE*>(words_.data())->cdit++;
  }

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void text(const wchar_t* s) {
    while (*s) words_.push_back(*s++);
    words_.push_back(0);
  }
  void align() {
    if (words_.size() % 2) words_.push_back(0);
  }
  std::vector<WORD> words_;
};

struct Session {
  const InputBoxCall* call;
  std::wstring* answer;
};

std::wstring text_of(HWND window) {
  int n = GetWindowTextLengthW(window);
  std::wstring text(n + 1, L'\0');
  n = GetWindowTextW(window, &text[0], n + 1);
  text.resize(n > 0 ? n : 0);
  return text;
}

INT_PTR CALLBACK dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    Session* session = reinterpret_cast<Session*>(lparam);
    SetWindowLongPtrW(dialog, DWLP_USER, lparam);
    SetWindowTextW(dialog, session->call->title.c_str());
    SetDlgItemTextW(dialog, kPromptId, session->call->prompt.c_str());
    SetDlgItemTextW(dialog, kFieldId, session->call->default_text.c_str());
    SetWindowPos(dialog, nullptr, (int)(session->call->x / 15), (int)(session->call->y / 15), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND field = GetDlgItem(dialog, kFieldId);
    SendMessageW(field, EM_SETSEL, 0, -1);
    SetFocus(field);
    return FALSE;  // the focus is set
  }
  if (message == WM_COMMAND) {
    int id = LOWORD(wparam);
    if (id == IDOK) {
      Session* session = reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, DWLP_USER));
      *session->answer = text_of(GetDlgItem(dialog, kFieldId));
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    if (id == IDCANCEL) {  // also Escape and the close box
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

bool show_input_dialog(HINSTANCE module, HWND owner, const InputBoxCall& call,
                       std::wstring* answer) {
  Template box(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 250, 96);
  box.item(0x0082, kPromptId, SS_LEFT, 7, 7, 180, 62, L"");
  box.item(0x0080, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 193, 7, 50, 14, L"OK");
  box.item(0x0080, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 193, 25, 50, 14, L"Cancel");
  box.item(0x0081, kFieldId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 76, 236, 13, L"");
  Session session = {&call, answer};
  INT_PTR result = DialogBoxIndirectParamW(module, box.get(), owner, dialog_proc, (LPARAM)&session);
  return result == IDOK;
}

}  // namespace script_engine
