// The dialogs inside hosts that do what real ones do: quit while a dialog is open, draw in a
// child window, open a dialog from their window procedure, set a locale.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <string>

#include "child_process.h"
#include "dialog_driver.h"
#include "owned_dialogs.h"
#include "tandrel.h"

using namespace tandrel_test;

namespace {

constexpr int kInputField = 1000;
constexpr int kFileName = 0x47c;
constexpr int kQuitCode = 77;

class Hosts : public OwnedDialogs {};

std::string number(double value) { return std::to_string(int(value)); }

// Every kind of dialog, set up so that OK and Cancel give different results.
const struct {
  const char* name;
  std::string (*show)();
  const char* cancelled;
} kDialogs[] = {
    {"show_message", [] { return number(show_message("m")); }, "1"},
    {"show_message_cancelable", [] { return number(show_message_cancelable("m")); }, "-1"},
    {"show_question", [] { return number(show_question("m")); }, "0"},
    {"show_question_cancelable", [] { return number(show_question_cancelable("m")); }, "-1"},
    {"show_attempt", [] { return number(show_attempt("m")); }, "-1"},
    {"get_string", [] { return std::string(get_string("p", "default")); }, ""},
    {"get_passcode", [] { return number(get_passcode("p", 5)); }, "0"},
    {"get_open_filename", [] { return std::string(get_open_filename("", "a.txt")); }, ""},
    {"get_open_filenames", [] { return std::string(get_open_filenames("", "a.txt")); }, ""},
    {"get_save_filename", [] { return std::string(get_save_filename("", "a.txt")); }, ""},
    {"get_directory", [] { return std::string(get_directory("C:\\")); }, ""},
    {"get_color", [] { return number(get_color(255)); }, "-1"},
    {"show_error", [] { return number(show_error("m", 0)); }, "-1"},
};

// The host's loop, run until it has nothing to do: the code of its quit, or -1 for none.
int quit_code_reaching_the_loop() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return int(message.wParam);
    DispatchMessageW(&message);
  }
  return -1;
}

RECT rect_of(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

void expect_centred_over(HWND owner, const DialogInfo& dialog) {
  const RECT over = rect_of(owner);
  EXPECT_EQ(dialog.rect.left, (over.left + over.right) / 2 - dialog.width() / 2);
  EXPECT_EQ(dialog.rect.top, (over.top + over.bottom) / 2 - dialog.height() / 2);
}

std::wstring current_directory() {
  wchar_t path[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, path);
  return path;
}

BOOL WINAPI open_dialog_as_on_windows(OPENFILENAMEW* dialog) {
  dialog->Flags &= ~OFN_NOCHANGEDIR;
  return GetOpenFileNameW(dialog);
}

// Turns the library's calls of one imported function into calls of another.
bool redirect_import(void* from, void* to) {
  BYTE* base = reinterpret_cast<BYTE*>(
      GetModuleHandleW(sizeof(void*) == 4 ? L"libtandrel32" : L"libtandrel64"));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY table =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  void** first = reinterpret_cast<void**>(base + table.VirtualAddress);
  void** last = first + table.Size / sizeof(void*);
  void** slot = std::find(first, last, from);
  return slot != last && WriteProcessMemory(GetCurrentProcess(), slot, &to, sizeof to, nullptr);
}

}  // namespace

TEST_F(Hosts, AQuitEndsAnOpenDialogAsCancelledAndReachesTheLoop) {
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE(dialog.name);
    DialogDriver driver(
        act([&](HWND, DialogInfo&) { owner_->post([] { PostQuitMessage(kQuitCode); }); }));
    EXPECT_EQ(dialog.show(), dialog.cancelled);
    EXPECT_EQ(quit_code_reaching_the_loop(), kQuitCode);
  }
  // Nothing of it sticks to later dialogs.
  DialogDriver driver(press(IDOK));
  EXPECT_EQ(show_message_cancelable("m"), 1);
  EXPECT_EQ(quit_code_reaching_the_loop(), -1);
}

TEST_F(Hosts, NoDialogOpensWhileAQuitIsPending) {
  NoDialogExpected none;
  PostQuitMessage(kQuitCode);
  for (const auto& dialog : kDialogs) EXPECT_EQ(dialog.show(), dialog.cancelled) << dialog.name;
  EXPECT_EQ(quit_code_reaching_the_loop(), kQuitCode);
}

TEST_F(Hosts, AQuitCancelsBothOfTwoOpenDialogs) {
  double inner = 0;
  DialogDriver driver(act([&](HWND outer, DialogInfo&) {
    owner_->post([&] { inner = show_message_cancelable("inner"); });
    const Target host = Target::process(GetCurrentProcessId());
    EXPECT_TRUE(wait_until([&] { return find_dialog(host, {outer}) != nullptr; }));
    owner_->post([] { PostQuitMessage(kQuitCode); });
  }));
  EXPECT_EQ(get_color(255), -1);
  EXPECT_EQ(inner, -1);
  EXPECT_EQ(quit_code_reaching_the_loop(), kQuitCode);
}

TEST_F(Hosts, TheAbortFlagEndsTheProcessEvenWhileAQuitIsPending) {
  const ChildResult child = ChildProcess("abort-while-quitting").wait();
  EXPECT_TRUE(child.has("calling"));
  EXPECT_EQ(child.exit_code, 0);
}

TEST_F(Hosts, AChildWindowOrTheDesktopCanBeTheOwner) {
  const auto child_of = [](HWND parent) {
    return CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 90, 40, 301, 201, parent,
                           nullptr, nullptr, nullptr);
  };
  const struct {
    const char* name;
    HWND owner, top_level;
  } cases[] = {
      {"child of a child", child_of(child_of(owner_->hwnd())), owner_->hwnd()},
      {"desktop", GetDesktopWindow(), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    widget_set_owner(owner_text(c.owner).c_str());
    LRESULT mask = 0;
    const auto read_mask = [&](HWND box, DialogInfo&) {
      mask = SendDlgItemMessageW(box, kInputField, EM_GETPASSWORDCHAR, 0, 0);
    };
    DialogDriver driver({press(IDOK, read_mask), press(IDCANCEL), press(IDCANCEL)});
    EXPECT_STREQ(get_password("p", "secret"), "secret");
    EXPECT_EQ(show_error("m", 0), -1);
    EXPECT_EQ(get_color(0), -1);
    const std::vector<DialogInfo>& seen = driver.finish();
    EXPECT_EQ(mask, 0x25CF);
    EXPECT_EQ(seen[1].button_text(IDOK), L"Abort");
    EXPECT_EQ(seen[1].button_text(IDCANCEL), L"Ignore");
    for (const DialogInfo& dialog : seen) {
      SCOPED_TRACE(utf8(dialog.title));
      expect_centred_over(c.owner, dialog);
      if (!c.top_level) continue;
      EXPECT_EQ(dialog.owner, c.top_level);
      EXPECT_TRUE(dialog.owner_enabled);
    }
  }
}

TEST_F(Hosts, ADialogOpenedOverAnotherLeavesTheOuterOneItsState) {
  TempDir dir;
  dir.write(L"outer.txt", "x");
  HWND later_window = nullptr;
  std::atomic<bool> inner_closed{false};
  DialogDriver driver(press(IDOK, [&](HWND outer, DialogInfo&) {
    owner_->post([&] {
      EXPECT_STREQ(get_save_filename_ext("Inner|*.inner", "inner.txt", "C:\\", "Inner"), "");
      later_window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 500,
                                     200, 100, nullptr, nullptr, nullptr, nullptr);
      SetActiveWindow(later_window);
      inner_closed = true;
    });
    HWND inner = nullptr;
    const Target host = Target::process(GetCurrentProcessId());
    ASSERT_TRUE(wait_until([&] { return (inner = find_dialog(host, {outer})) != nullptr; }));
    settle_window(inner, 250);
    EXPECT_EQ(window_text(inner), L"Inner");
    press_button(inner, IDCANCEL);
    ASSERT_TRUE(wait_until([&] { return inner_closed.load(); }));

    const RECT later = rect_of(later_window);
    EXPECT_EQ(std::make_pair(later.left, later.top), std::make_pair(700L, 500L));
  }));
  EXPECT_EQ(get_open_filename_ext("Outer|*.txt", "outer.txt", utf8(dir.path()).c_str(), "Outer"),
            utf8(dir.file(L"outer.txt")));
  DestroyWindow(later_window);
}

TEST_F(Hosts, NumbersUseAPointInEveryLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
  const struct {
    double initial;
    const wchar_t *shown, *typed;
    double result;
  } cases[] = {
      {12.5, L"12.5", L"12.5", 12.5}, {100, L"100", L"3.7", 3.7}, {-0.25, L"-0.25", L"3,7", 3}};
  for (const auto& c : cases) {
    DialogDriver driver(press(IDOK, [&](HWND box, DialogInfo&) {
      EXPECT_EQ(window_text(GetDlgItem(box, kInputField)), c.shown);
      SetDlgItemTextW(box, kInputField, c.typed);
    }));
    EXPECT_EQ(get_integer("p", c.initial), c.result);
  }
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "German_Germany.1252");
  std::setlocale(LC_ALL, "C");
}

// Windows' open dialog moves the current directory although it is asked not to, while Wine's
// obeys: here Wine's is not asked, and the directory moves while it is open.
TEST_F(Hosts, AFileChooserLeavesTheCurrentDirectoryAsItWas) {
  TempDir dir;
  dir.write(L"a.txt", "x");
  const std::wstring before = current_directory();
  void* real = (void*)GetProcAddress(GetModuleHandleW(L"comdlg32"), "GetOpenFileNameW");
  ASSERT_TRUE(redirect_import(real, (void*)open_dialog_as_on_windows));
  for (int button : {IDOK, IDCANCEL}) {
    DialogDriver driver(press(button, [&](HWND dialog, DialogInfo&) {
      SetDlgItemTextW(dialog, kFileName, dir.file(L"a.txt").c_str());
      SetCurrentDirectoryW(dir.path().c_str());
    }));
    EXPECT_EQ(get_open_filename("", ""), button == IDOK ? utf8(dir.file(L"a.txt")) : "");
    EXPECT_EQ(current_directory(), before);
  }
  redirect_import((void*)open_dialog_as_on_windows, real);
}

int main(int argc, char** argv) {
  if (child_scenario() == "abort-while-quitting") {
    PostQuitMessage(kQuitCode);
    report_line("calling", "1");
    show_error("m", 1);
    return kChildFinished;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
