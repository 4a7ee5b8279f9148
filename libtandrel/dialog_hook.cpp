#include "dialog_hook.h"

namespace tandrel {
namespace {

// A hook procedure has no other way to reach its scope.
DialogScope* g_innermost = nullptr;

HWND top_level_window_of(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  return root ? root : window;
}

// Moves the window so that its centre is on the point, each halving dropping the remainder.
void centre_on(HWND window, LONG x, LONG y) {
  RECT box;
  GetWindowRect(window, &box);
  const LONG width = box.right - box.left, height = box.bottom - box.top;
  MoveWindow(window, x - width / 2, y - height / 2, width, height, TRUE);
}

void centre_over(HWND window, HWND owner) {
  RECT over;
  if (!GetWindowRect(owner, &over)) return;
  centre_on(window, over.left + (over.right - over.left) / 2,
            over.top + (over.bottom - over.top) / 2);
}

// The script engine put the box's top-left corner on the owner's centre.
void centre_on_own_corner(HWND window) {
  RECT box;
  GetWindowRect(window, &box);
  centre_on(window, box.left, box.top);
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

}  // namespace

DialogScope::DialogScope(Decoration decoration)
    : decoration_(decoration),
      owner_(resolve_dialog_owner()),
      top_level_owner_(top_level_window_of(owner_)),
      icon_(owner_),
      outer_(g_innermost),
      window_hook_(WH_CBT, on_window_event),
      message_hook_(WH_GETMESSAGE, on_message) {
  g_innermost = this;
}

DialogScope::~DialogScope() {
  g_innermost = outer_;
  // The system's dialogs post the quit again themselves, but no script engine promises to; a
  // second post changes nothing.
  if (ended_by_quit_) PostQuitMessage(quit_code_);
}

// While scopes nest, each one's hooks report the same event to the innermost: handling it again
// changes nothing.
LRESULT CALLBACK DialogScope::on_window_event(int code, WPARAM wparam, LPARAM lparam) {
  if (g_innermost && code == HCBT_CREATEWND)
    g_innermost->window_created((HWND)wparam, *reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs);
  else if (g_innermost && code == HCBT_ACTIVATE)
    g_innermost->window_activated();
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK DialogScope::on_message(int code, WPARAM wparam, LPARAM lparam) {
  const MSG* message = reinterpret_cast<const MSG*>(lparam);
  if (g_innermost && code == HC_ACTION && (wparam & PM_REMOVE) && message->message == WM_QUIT) {
    g_innermost->ended_by_quit_ = true;
    g_innermost->quit_code_ = (int)message->wParam;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The dialog is the window created on this thread whose parent is the owner; the system gives
// the dialog of a child window to that child's top-level window. A dialog "owned" by the desktop
// window is created with no parent at all, so there the first top-level window counts.
bool DialogScope::is_the_dialog(const CREATESTRUCTW& create) const {
  if (create.style & WS_CHILD) return false;
  if (create.hwndParent == owner_ || create.hwndParent == top_level_owner_) return true;
  return owner_ == GetDesktopWindow() && create.hwndParent == nullptr;
}

void DialogScope::window_created(HWND window, const CREATESTRUCTW& create) {
  if (is_the_dialog(create) && (decoration_ == Decoration::kChooser || !dialog_)) {
    dialog_ = window;
    decorated_ = false;
  }
  keep_owner_enabled();
}

void DialogScope::window_activated() {
  if (!dialog_) return;
  keep_owner_enabled();
  if (decorated_) return;
  decorated_ = true;
  decorate();
}

void DialogScope::keep_owner_enabled() const {
  if (owner_ == GetDesktopWindow()) return;
  EnableWindow(owner_, TRUE);
  if (top_level_owner_ != owner_) EnableWindow(top_level_owner_, TRUE);
}

void DialogScope::decorate() const {
  switch (decoration_) {
    case Decoration::kMessageBox:
      relabel_buttons(dialog_, kSlotOk, kSlotCancel);
      centre_over(dialog_, owner_);
      break;
    case Decoration::kErrorBox:
      relabel_buttons(dialog_, kSlotAbort, kSlotIgnore);
      centre_over(dialog_, owner_);
      break;
    case Decoration::kChooser:
      centre_over(dialog_, owner_);
      break;
    case Decoration::kMaskedInputBox:
      SendDlgItemMessageW(dialog_, 1000, EM_SETPASSWORDCHAR, 0x25CF, 0);
      InvalidateRect(GetDlgItem(dialog_, 1000), nullptr, TRUE);
      [[fallthrough]];
    case Decoration::kInputBox:
      centre_on_own_corner(dialog_);
      break;
  }
  SendMessageW(dialog_, WM_SETICON, ICON_SMALL, (LPARAM)icon_.handle());
}

bool quit_is_pending() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

}  // namespace tandrel
