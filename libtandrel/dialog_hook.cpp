#include "dialog_hook.h"

namespace tandrel {
namespace {

// One dialog at a time: the hook procedure has no other way to reach its scope.
struct HookState {
  Decoration decoration = Decoration::kMessageBox;
  HWND owner = nullptr;
  HICON icon = nullptr;
  HWND dialog = nullptr;  // the window recognised as the dialog
  bool placed = false;    // moved (and relabelled) at its first activation
  HHOOK hook = nullptr;
};
HookState g_state;

bool owner_is_desktop() { return g_state.owner == GetDesktopWindow(); }

// The dialog is the window created on this thread whose parent is the owner. A dialog
// "owned" by the desktop window is created with no parent at all, so there the first
// top-level window counts.
bool is_the_dialog(const CREATESTRUCTW& create) {
  if (create.style & WS_CHILD) return false;
  if (create.hwndParent == g_state.owner) return true;
  return owner_is_desktop() && create.hwndParent == nullptr;
}

void keep_owner_enabled() {
  if (!owner_is_desktop()) EnableWindow(g_state.owner, TRUE);
}

void move_keeping_size(HWND window, const RECT& rect, POINT top_left) {
  MoveWindow(window, top_left.x, top_left.y, rect.right - rect.left, rect.bottom - rect.top,
             TRUE);
}

void set_label(HWND button, ButtonSlot slot) {
  WideText label = button_label(slot);
  SetWindowTextW(button, label.c_str());
}

void relabel(HWND box, int id, ButtonSlot slot) {
  if (HWND button = GetDlgItem(box, id)) set_label(button, slot);
}

// The box's only push button, or null when it has none or several.
HWND only_button(HWND box) {
  HWND found = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t cls[16] = {};
    GetClassNameW(child, cls, 16);
    LONG kind = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
    if (lstrcmpiW(cls, L"Button") != 0 || (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON))
      continue;
    if (found) return nullptr;
    found = child;
  }
  return found;
}

// A box with one button has only OK, whatever id the system gave that button; otherwise
// each button is known by its standard id.
void relabel_buttons(HWND box, ButtonSlot ok, ButtonSlot cancel) {
  if (HWND single = only_button(box)) {
    set_label(single, ok);
    return;
  }
  relabel(box, IDOK, ok);
  relabel(box, IDCANCEL, cancel);
  relabel(box, IDYES, kSlotYes);
  relabel(box, IDNO, kSlotNo);
  relabel(box, IDRETRY, kSlotRetry);
}

void centre_over_owner(HWND dialog, const RECT& box) {
  RECT owner;
  GetWindowRect(g_state.owner, &owner);
  move_keeping_size(dialog, box, centred_over(owner, box));
}

void decorate(HWND dialog) {
  RECT box;
  GetWindowRect(dialog, &box);
  switch (g_state.decoration) {
    case Decoration::kMessageBox:
      relabel_buttons(dialog, kSlotOk, kSlotCancel);
      centre_over_owner(dialog, box);
      break;
    case Decoration::kErrorBox:
      relabel_buttons(dialog, kSlotAbort, kSlotIgnore);
      centre_over_owner(dialog, box);
      break;
    case Decoration::kChooser:
      centre_over_owner(dialog, box);
      break;
    case Decoration::kMaskedInputBox:
      SendDlgItemMessageW(dialog, 1000, EM_SETPASSWORDCHAR, 0x25CF, 0);
      InvalidateRect(GetDlgItem(dialog, 1000), nullptr, TRUE);
      [[fallthrough]];
    case Decoration::kInputBox:
      move_keeping_size(dialog, box, moved_back_by_half(box));
      break;
  }
  SendMessageW(dialog, WM_SETICON, ICON_SMALL, (LPARAM)g_state.icon);
}

LRESULT CALLBACK cbt_proc(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
    bool chooser = g_state.decoration == Decoration::kChooser;
    if (create && is_the_dialog(*create) && (chooser || !g_state.dialog)) {
      g_state.dialog = (HWND)wparam;
      g_state.placed = false;
    }
    keep_owner_enabled();
  } else if (code == HCBT_ACTIVATE) {
    if (g_state.dialog) keep_owner_enabled();
    if (g_state.dialog && !g_state.placed) {
      g_state.placed = true;
      decorate(g_state.dialog);
    }
  }
  return CallNextHookEx(g_state.hook, code, wparam, lparam);
}

}  // namespace

POINT centred_over(const RECT& owner, const RECT& box) {
  long owner_width = owner.right - owner.left, owner_height = owner.bottom - owner.top;
  long box_width = box.right - box.left, box_height = box.bottom - box.top;
  POINT top_left;
  top_left.x = owner.left + owner_width / 2 - box_width / 2;
  top_left.y = owner.top + owner_height / 2 - box_height / 2;
  return top_left;
}

POINT moved_back_by_half(const RECT& box) {
  POINT top_left;
  top_left.x = box.left - (box.right - box.left) / 2;
  top_left.y = box.top - (box.bottom - box.top) / 2;
  return top_left;
}

DialogScope::DialogScope(Decoration decoration)
    : owner_(resolve_dialog_owner()), icon_(owner_) {
  g_state = HookState();
  g_state.decoration = decoration;
  g_state.owner = owner_;
  g_state.icon = icon_.handle();
  hook_ = SetWindowsHookExW(WH_CBT, cbt_proc, nullptr, GetCurrentThreadId());
  g_state.hook = hook_;
}

DialogScope::~DialogScope() {
  if (hook_) UnhookWindowsHookEx(hook_);
  g_state = HookState();
}

}  // namespace tandrel
