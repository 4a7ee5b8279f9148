#include "dialog_driver.h"

#include <stdio.h>
#include <stdlib.h>

#include <set>

namespace tandrel_test {
namespace {

struct Search {
  Target target;
  const std::set<HWND>* skip;
  std::wstring cls;
  HWND found = nullptr;
};

bool matches(HWND hwnd, const Search& search) {
  if (!IsWindowVisible(hwnd) || search.skip->count(hwnd)) return false;
  if (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) return false;
  if (!search.cls.empty()) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (search.cls != cls) return false;
  }
  if (search.target.process_id) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid == search.target.process_id;
  }
  return true;
}

BOOL CALLBACK find_window(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!matches(hwnd, *search)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

HWND find_dialog(const Target& target, const std::set<HWND>& skip, const std::wstring& cls) {
  Search search{target, &skip, cls};
  if (target.thread_id)
    EnumThreadWindows(target.thread_id, find_window, reinterpret_cast<LPARAM>(&search));
  else
    EnumWindows(find_window, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK collect_child(HWND hwnd, LPARAM param) {
  auto* info = reinterpret_cast<DialogInfo*>(param);
  Control control;
  control.hwnd = hwnd;
  control.id = GetDlgCtrlID(hwnd);
  wchar_t cls[64] = {};
  GetClassNameW(hwnd, cls, 64);
  control.cls = cls;
  control.text = window_text(hwnd);
  info->controls.push_back(control);
  LONG style = GetWindowLongW(hwnd, GWL_STYLE) & 0xF;
  bool push = style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON;
  if (control.cls == L"Button" && push && IsWindowVisible(hwnd)) info->buttons.push_back(control);
  if (control.id == 0xFFFF && control.cls == L"Static") info->text = control.text;
  return TRUE;
}

void answer(HWND hwnd, const Step& step, DialogInfo& info) {
  switch (step.kind) {
    case AnswerKind::kButton:
      info.answer = "button " + std::to_string(step.button);
      PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED),
                   (LPARAM)GetDlgItem(hwnd, step.button));
      break;
    case AnswerKind::kEscape:
      info.answer = "escape";
      send_escape(hwnd);
      break;
    case AnswerKind::kClose:
      info.answer = "close";
      PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case AnswerKind::kNothing:
      info.answer = "nothing";
      break;
  }
}

}  // namespace

const Control* DialogInfo::control(int id) const {
  for (const Control& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::wstring DialogInfo::button_text(int id) const {
  for (const Control& c : buttons)
    if (c.id == id) return c.text;
  return L"<none>";
}

std::vector<int> DialogInfo::button_ids() const {
  std::vector<int> ids;
  for (const Control& c : buttons) ids.push_back(c.id);
  return ids;
}

Step press(int button_id, std::function<void(HWND, DialogInfo&)> before) {
  Step step;
  step.kind = AnswerKind::kButton;
  step.button = button_id;
  step.before = std::move(before);
  return step;
}

Step escape(std::function<void(HWND, DialogInfo&)> before) {
  Step step;
  step.kind = AnswerKind::kEscape;
  step.before = std::move(before);
  return step;
}

Step close_box(std::function<void(HWND, DialogInfo&)> before) {
  Step step;
  step.kind = AnswerKind::kClose;
  step.before = std::move(before);
  return step;
}

void settle_window(HWND hwnd, int quiet_ms) {
  RECT last = {};
  GetWindowRect(hwnd, &last);
  DWORD stable_since = GetTickCount();
  const DWORD give_up = stable_since + 10000;
  while (GetTickCount() - stable_since < (DWORD)quiet_ms && GetTickCount() < give_up &&
         IsWindow(hwnd)) {
    Sleep(15);
    RECT now = {};
    GetWindowRect(hwnd, &now);
    if (!EqualRect(&now, &last)) {
      last = now;
      stable_since = GetTickCount();
    }
  }
}

std::wstring window_text(HWND hwnd) {
  wchar_t buffer[4096] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, (LPARAM)buffer, SMTO_ABORTIFHUNG, 2000, &copied);
  return buffer;
}

DialogInfo read_dialog(HWND dialog) {
  DialogInfo info;
  info.found = true;
  info.hwnd = dialog;
  wchar_t cls[64] = {};
  GetClassNameW(dialog, cls, 64);
  info.cls = cls;
  info.title = window_text(dialog);
  EnumChildWindows(dialog, collect_child, reinterpret_cast<LPARAM>(&info));
  DWORD_PTR icon = 0;
  SendMessageTimeoutW(dialog, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, 2000, &icon);
  info.small_icon = (HICON)icon;
  GetWindowRect(dialog, &info.rect);
  info.owner = GetWindow(dialog, GW_OWNER);
  info.owner_enabled = info.owner && IsWindowEnabled(info.owner);
  return info;
}

void send_escape(HWND dialog) {
  GUITHREADINFO gui = {};
  gui.cbSize = sizeof gui;
  HWND target = dialog;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui) && gui.hwndFocus)
    target = gui.hwndFocus;
  PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  PostMessageW(target, WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

bool wait_until(const std::function<bool()>& done, int timeout_ms, int poll_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start > (DWORD)timeout_ms) return done();
    Sleep(poll_ms);
  }
}

DialogDriver::DialogDriver(std::vector<Step> steps, Target target, int timeout_ms)
    : steps_(std::move(steps)), target_(target), timeout_ms_(timeout_ms) {
  seen_.resize(steps_.size());
  thread_ = std::thread([this] { run(); });
}

DialogDriver::~DialogDriver() { finish(); }

const std::vector<DialogInfo>& DialogDriver::finish() {
  if (!joined_) {
    thread_.join();
    joined_ = true;
  }
  return seen_;
}

namespace {
// TANDREL_DRIVER_TRACE=1 prints when each step found, read and answered its window.
void trace(const char* what, size_t step) {
  static const bool on = getenv("TANDREL_DRIVER_TRACE") != nullptr;
  if (on) fprintf(stderr, "[driver %lu ms] step %u %s\n", GetTickCount(), (unsigned)step, what);
}

}  // namespace

void DialogDriver::run() {
  std::set<HWND> answered;
  trace("start", 0);
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    HWND dialog = nullptr;
    wait_until([&] { return (dialog = find_dialog(target_, answered, step.cls)) != nullptr; },
               timeout_ms_);
    if (!dialog) return;
    trace("found", i);
    settle_window(dialog, step.settle_ms);
    trace("settled", i);
    seen_[i] = read_dialog(dialog);
    if (step.before) step.before(dialog, seen_[i]);
    answer(dialog, step, seen_[i]);
    answered.insert(dialog);
    trace("answered", i);
    // The next step is another window: wait until this one has gone or been hidden.
    wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, timeout_ms_);
    trace("gone", i);
  }
}

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return L"";
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &out[0], n);
  return out;
}

std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return "";
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr,
                              nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &out[0], n, nullptr, nullptr);
  return out;
}

}  // namespace tandrel_test
