// The input boxes through the whole road: the library builds the InputBox expression, the
// stand-in engine (registered as "VBScript" in the test prefix) records it and shows its
// box, the driver reads and answers the box.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "dialog_driver.h"
#include "owned_dialogs.h"
#include "tandrel.h"
#include "test_support.h"

using namespace tandrel_test;

namespace {

const int kField = 1000;
const wchar_t kMask = 0x25CF;
const double kLimit = 999999999999999.0;

std::wstring field_text(HWND box) {
  HWND field = GetDlgItem(box, kField);
  std::wstring text(GetWindowTextLengthW(field) + 1, L'\0');
  text.resize(GetWindowTextW(field, &text[0], (int)text.size()));
  return text;
}

wchar_t mask_of(HWND box) {
  return (wchar_t)SendDlgItemMessageW(box, kField, EM_GETPASSWORDCHAR, 0, 0);
}

// A step that types into the field before pressing OK.
Step type_and_ok(const std::wstring& text) {
  return press(IDOK, [text](HWND box, DialogInfo&) { SetDlgItemTextW(box, kField, text.c_str()); });
}

// Each test has its own folder for the engine's record of the expression.
class InputBoxes : public OwnedDialogs {
 protected:
  void SetUp() override {
    OwnedDialogs::SetUp();
    dir_ = std::make_unique<TempDir>();
    SetEnvironmentVariableW(L"TANDREL_SCRIPT_RECORD", record_path().c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"TANDREL_SCRIPT_RECORD", nullptr);
    SetEnvironmentVariableW(L"TANDREL_SCRIPT_UNAVAILABLE", nullptr);
    OwnedDialogs::TearDown();
  }

  std::wstring record_path() const { return dir_->file(L"expression.txt"); }
  // The expression the engine received last; empty when it received none.
  std::wstring recorded() const {
    std::ifstream in(record_path().c_str(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return wide(bytes.str());
  }
  bool error_reported() const {
    return GetFileAttributesW((record_path() + L".error").c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // "InputBox(...)" as the library must build it over this test's owner.
  std::wstring expected_call(const std::wstring& literals) const {
    RECT r;
    GetWindowRect(owner_->hwnd(), &r);
    return L"InputBox(" + literals + L", " + std::to_wstring((r.left + r.right) / 2 * 15) + L", " +
           std::to_wstring((r.top + r.bottom) / 2 * 15) + L")";
  }

  std::unique_ptr<TempDir> dir_;
};

}  // namespace

TEST_F(InputBoxes, StringBoxShowsItsTextsAndAnswersEachWayOfClosing) {
  // The button slots do not reach the input box: its buttons keep the engine's labels.
  widget_set_button_name(2, "D'accord");
  widget_set_button_name(3, "Annuler");
  struct {
    const char* name;
    Step step;
    std::string result;
  } cases[] = {
      {"OK with the default", press(IDOK), "Hello World!"},
      {"OK with edited text", type_and_ok(L"edited \u00FC\u2014\U0001F600"),
       "edited \xC3\xBC\xE2\x80\x94\xF0\x9F\x98\x80"},
      {"OK with an empty field", type_and_ok(L""), ""},
      {"Cancel", press(IDCANCEL), ""},
      {"Escape", escape(), ""},
      {"close box", close_box(), ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring shown_default;
    wchar_t mask = 1;
    Step step = c.step;
    auto then = step.before;
    step.before = [&, then](HWND box, DialogInfo& seen) {
      shown_default = field_text(box);
      mask = mask_of(box);
      if (then) then(box, seen);
    };
    DialogDriver driver(step);
    std::string result = get_string("Enter a string:", "Hello World!");
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(seen.title, L"Input Query");
    EXPECT_EQ(seen.text, L"Enter a string:");
    EXPECT_EQ(shown_default, L"Hello World!");
    EXPECT_EQ(mask, 0) << "get_string shows the characters";
    EXPECT_EQ(seen.button_ids(), (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(seen.button_text(IDOK), L"OK");
    EXPECT_EQ(seen.button_text(IDCANCEL), L"Cancel");
    EXPECT_EQ(seen.owner, owner_->hwnd());
    EXPECT_TRUE(seen.owner_enabled) << "the owner stays enabled while the box is open";
  }
}

TEST_F(InputBoxes, CaptionIsTheTitle) {
  widget_set_caption("Tandrel \xC3\xBC \"q\"");
  DialogDriver driver(press(IDOK));
  get_string("p", "d");
  EXPECT_EQ(driver.first().title, L"Tandrel \u00FC \"q\"");
  EXPECT_EQ(recorded(), expected_call(L"\"p\", \"Tandrel \u00FC \"\"q\"\"\", \"d\""));
}

// Each text reaches the engine as one VBScript string literal and the box shows it as it
// was given; a CR LF pair travels as vbNewLine.
TEST_F(InputBoxes, EngineReceivesTheExactExpressionAndShowsTheTextsAsGiven) {
  struct {
    const char* prompt;
    const char* def;
    std::wstring literals;
    std::wstring shown_prompt, shown_default;
  } cases[] = {
      {"Say \"hi\"", "\"\"", L"\"Say \"\"hi\"\"\", \"Input Query\", \"\"\"\"\"\"", L"Say \"hi\"",
       L"\"\""},
      {"one\r\ntwo\r\n", "a\r\nb",
       L"\"one\" + vbNewLine + \"two\" + vbNewLine + \"\", \"Input Query\", \"a\" + vbNewLine + "
       L"\"b\"",
       L"one\r\ntwo\r\n", L"a\r\nb"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e \xE6\xA8\x99 \xF0\x9F\x98\x80",
       "caf\xC3\xA9", L"\"Gr\u00FC\u00DFe \u6A19 \U0001F600\", \"Input Query\", \"caf\u00E9\"",
       L"Gr\u00FC\u00DFe \u6A19 \U0001F600", L"caf\u00E9"},
      // An attempt to close the literal and run code stays plain text.
      {"\") & CreateObject(\"WScript.Shell\").Run(\"x\") & (\"", "",
       L"\"\"\") & CreateObject(\"\"WScript.Shell\"\").Run(\"\"x\"\") & (\"\"\", \"Input Query\", "
       L"\"\"",
       L"\") & CreateObject(\"WScript.Shell\").Run(\"x\") & (\"", L""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    std::wstring shown_default;
    DialogDriver driver(
        press(IDOK, [&](HWND box, DialogInfo&) { shown_default = field_text(box); }));
    std::string result = get_string(c.prompt, c.def);
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(recorded(), expected_call(c.literals));
    EXPECT_EQ(seen.text, c.shown_prompt);
    EXPECT_EQ(shown_default, c.shown_default);
    EXPECT_EQ(result, c.def);
    EXPECT_FALSE(error_reported());
  }
}

// A lone CR or LF cannot stand in a VBScript literal: it travels as vbCr or vbLf, so the
// box still opens and shows the text as it was given.
TEST_F(InputBoxes, LoneCrOrLfTravelsAsItsConstant) {
  struct {
    const char* prompt;
    std::wstring literal;
    std::wstring shown;
  } cases[] = {{"a\rb", L"\"a\" + vbCr + \"b\"", L"a\rb"},
               {"a\nb", L"\"a\" + vbLf + \"b\"", L"a\nb"},
               {"a\n\rb", L"\"a\" + vbLf + \"\" + vbCr + \"b\"", L"a\n\rb"}};
  for (auto& c : cases) {
    DeleteFileW((record_path() + L".error").c_str());
    std::wstring shown_default;
    DialogDriver driver(
        press(IDOK, [&](HWND box, DialogInfo&) { shown_default = field_text(box); }));
    EXPECT_EQ(std::string(get_string(c.prompt, "d")), "d");
    ASSERT_TRUE(driver.first().found);
    EXPECT_EQ(driver.first().text, c.shown);
    EXPECT_EQ(recorded(), expected_call(c.literal + L", \"Input Query\", \"d\""));
    EXPECT_FALSE(error_reported());
  }
}

// The engine puts the top-left corner on the owner's centre; the library moves the box
// back by half its size, which centres it, and gives it the dialog icon.
TEST_F(InputBoxes, BoxIsCentredOverTheOwnerWithTheDialogIcon) {
  HICON owner_icon = LoadIconW(nullptr, IDI_WARNING);
  SendMessageW(owner_->hwnd(), WM_SETICON, ICON_SMALL, (LPARAM)owner_icon);
  RECT owner;
  GetWindowRect(owner_->hwnd(), &owner);
  using Show = void (*)();
  Show shows[] = {[] { get_string("where", ""); }, [] { get_passcode("where", 0); }};
  for (Show show : shows) {
    DialogDriver driver(press(IDCANCEL));
    show();
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    long centre_x = (owner.left + owner.right) / 2, centre_y = (owner.top + owner.bottom) / 2;
    EXPECT_EQ(seen.rect.left, centre_x - seen.width() / 2);
    EXPECT_EQ(seen.rect.top, centre_y - seen.height() / 2);
    EXPECT_EQ(seen.rect.left, owner.left + (owner.right - owner.left) / 2 - seen.width() / 2);
    EXPECT_EQ(seen.small_icon, owner_icon);
  }
}

TEST_F(InputBoxes, PasswordMasksTheFieldWithBlackCircles) {
  wchar_t mask = 0;
  std::wstring shown;
  DialogDriver driver(press(IDOK, [&](HWND box, DialogInfo&) {
    mask = mask_of(box);
    shown = field_text(box);
    SetDlgItemTextW(box, kField, L"s\u00E9cret \"1\"");
  }));
  EXPECT_EQ(std::string(get_password("Enter a string password:", "Hello World!")),
            "s\xC3\xA9"
            "cret \"1\"");
  EXPECT_TRUE(driver.first().found);
  EXPECT_EQ(mask, kMask);
  EXPECT_EQ(shown, L"Hello World!") << "the field holds the default behind the mask";
}

TEST_F(InputBoxes, OwnerZeroTakesTheForegroundWindow) {
  widget_set_owner("0");
  SetForegroundWindow(owner_->hwnd());
  ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == owner_->hwnd(); }));
  DialogDriver driver(press(IDOK));
  get_string("foreground", "");
  EXPECT_EQ(driver.first().owner, owner_->hwnd());
  EXPECT_EQ(recorded(), expected_call(L"\"foreground\", \"Input Query\", \"\""));
}

// get_integer shows its characters, get_passcode masks them; the rules are the same.
using NumberBox = double (*)(const char*, double);
const struct {
  const char* name;
  NumberBox show;
  wchar_t mask;
} kNumberBoxes[] = {{"get_integer", get_integer, 0}, {"get_passcode", get_passcode, kMask}};

TEST_F(InputBoxes, NumberBoxesShowTheDefaultAsTrimmedText) {
  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double value;
    std::wstring text;
    double result;  // OK with the default unchanged
  } cases[] = {
      {0, L"0", 0},
      {12.5, L"12.5", 12.5},
      {100, L"100", 100},
      {0.1234567, L"0.123457", 0.123457},
      {-7.25, L"-7.25", -7.25},
      {1e20, L"999999999999999", kLimit},
      {-1e20, L"-999999999999999", -kLimit},
      {inf, L"999999999999999", kLimit},
      {-inf, L"-999999999999999", -kLimit},
      {std::nan(""), L"0", 0},
  };
  int n = 0;
  for (auto& c : cases) {
    auto& box = kNumberBoxes[n++ % 2];
    SCOPED_TRACE(std::string(box.name) + " " + std::to_string(c.value));
    std::wstring shown;
    wchar_t mask = 1;
    DialogDriver driver(press(IDOK, [&](HWND dialog, DialogInfo&) {
      shown = field_text(dialog);
      mask = mask_of(dialog);
    }));
    double result = box.show("Enter an integer:", c.value);
    ASSERT_TRUE(driver.first().found);
    EXPECT_EQ(shown, c.text);
    EXPECT_EQ(mask, box.mask);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(recorded(),
              expected_call(L"\"Enter an integer:\", \"Input Query\", \"" + c.text + L"\""));
  }
}

TEST_F(InputBoxes, NumberBoxesReadTheAnswerAsStrtodThenClamp) {
  struct {
    const char* name;
    Step step;
    double result;
  } cases[] = {
      {"12abc", type_and_ok(L"12abc"), 12},   {"1e3", type_and_ok(L"1e3"), 1000},
      {"3.7", type_and_ok(L"3.7"), 3.7},      {"empty", type_and_ok(L""), 0},
      {"abc", type_and_ok(L"abc"), 0},        {" -42.5 ", type_and_ok(L"  -42.5 "), -42.5},
      {"1e20", type_and_ok(L"1e20"), kLimit}, {"-5e15", type_and_ok(L"-5e15"), -kLimit},
      {"Cancel", press(IDCANCEL), 0},         {"Escape", escape(), 0},
      {"close box", close_box(), 0},
  };
  int n = 0;
  for (auto& c : cases) {
    auto& box = kNumberBoxes[n++ % 2];
    SCOPED_TRACE(std::string(box.name) + " " + c.name);
    DialogDriver driver(c.step);
    EXPECT_EQ(box.show("Enter an integer:", 5), c.result);
    EXPECT_TRUE(driver.first().found);
  }
}

// The text of get_string lives until the next input box: other dialogs leave it alone,
// and it may be handed straight back as the next box's prompt and default.
TEST_F(InputBoxes, TextResultStaysValidUntilTheNextInputBox) {
  const char* first;
  {
    DialogDriver driver(type_and_ok(L"first answer"));
    first = get_string("one", "");
  }
  {
    DialogDriver driver(press(IDOK));
    show_message("another dialog");
  }
  widget_set_caption("changed");
  EXPECT_STREQ(first, "first answer");
  DialogDriver driver(press(IDOK));
  EXPECT_STREQ(get_password(first, first), "first answer");
  EXPECT_EQ(driver.first().text, L"first answer");
}

// Null, invalid UTF-8 and huge texts from the host arrive as defined text.
TEST_F(InputBoxes, BadHostTextIsShownAsConverted) {
  std::string huge(300000, 'y');
  huge += "\xE2\x9C\x93";
  struct {
    const char* prompt;
    const char* def;
    std::wstring shown_prompt;
    std::string result;
  } cases[] = {
      {nullptr, nullptr, L"", ""},
      {"\xFF"
       "a\xC3",
       "b\xE2\x82",
       L"\uFFFD"
       L"a\uFFFD",
       "b\xEF\xBF\xBD"},
      {"big", huge.c_str(), L"big", huge},
  };
  for (auto& c : cases) {
    DialogDriver driver(press(IDOK));
    std::string result = get_string(c.prompt, c.def);
    ASSERT_TRUE(driver.first().found);
    EXPECT_EQ(driver.first().text, c.shown_prompt);
    EXPECT_EQ(result.size(), c.result.size());
    EXPECT_TRUE(result == c.result);
  }
  DialogDriver driver(press(IDOK));
  EXPECT_EQ(get_integer(nullptr, 3), 3);
  EXPECT_TRUE(driver.first().found);
}

// The call balances its own COM initialisation, whatever the thread had before.
TEST_F(InputBoxes, ComInitialisationIsBalanced) {
  for (DWORD before : {DWORD(-1), DWORD(COINIT_APARTMENTTHREADED), DWORD(COINIT_MULTITHREADED)}) {
    SCOPED_TRACE(before);
    if (before != DWORD(-1)) {
      ASSERT_EQ(CoInitializeEx(nullptr, before), S_OK);
    }
    DialogDriver driver(type_and_ok(L"com"));
    EXPECT_STREQ(get_string("com", ""), "com");
    EXPECT_TRUE(driver.first().found);
    // Still as before: uninitialised (a fresh init succeeds with S_OK), or initialised
    // once by the test (S_FALSE), which the test then balances.
    HRESULT again =
        CoInitializeEx(nullptr, before == DWORD(-1) ? DWORD(COINIT_MULTITHREADED) : before);
    EXPECT_EQ(again, before == DWORD(-1) ? S_OK : S_FALSE);
    CoUninitialize();
    if (before != DWORD(-1)) CoUninitialize();
  }
}

TEST_F(InputBoxes, NoEngineGivesEmptyAndZeroWithoutABox) {
  SetEnvironmentVariableW(L"TANDREL_SCRIPT_UNAVAILABLE", L"1");
  NoDialogExpected none;
  EXPECT_STREQ(get_string("p", "d"), "");
  EXPECT_STREQ(get_password("p", "d"), "");
  EXPECT_EQ(get_integer("p", 5), 0);
  EXPECT_EQ(get_passcode("p", 5), 0);
  EXPECT_EQ(recorded(), L"") << "the engine never evaluated anything";
}
