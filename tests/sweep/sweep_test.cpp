// Every export of the library given bad input: null, empty and invalid UTF-8 texts, a
// 1 MB text, NaN, the infinities, huge numbers, slots and colours out of range. Each call
// must come back with its defined failure, cancel or sanitised value, and the process must
// live on. The dialogs are real and answered by the driver with Cancel, Escape or No.
#include <gtest/gtest.h>
#include <windows.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "dialog_driver.h"
#include "file_forms.h"
#include "owned_dialogs.h"
#include "tandrel.h"
#include "test_support.h"

using namespace tandrel_test;

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kLimit = 999999999999999.0;  // the input boxes' number range
const int kField = 1000;                  // the input box's edit field

const std::string& huge_text() {
  static const std::string text(1 << 20, 'x');
  return text;
}

struct BadText {
  const char* name;
  const char* text;
};

// The bad texts that every text argument is given (the 1 MB text goes once per kind of
// dialog, as laying it out is slow).
const BadText kBadTexts[] = {
    {"null", nullptr},
    {"empty", ""},
    {"invalid UTF-8",
     "\xFF\xFE"
     "a\xC3"},
    {"encoded surrogate", "\xED\xA0\x80z"},
    {"overlong NUL", "\xC0\x80"},
};

// Numbers beyond every range a real argument has.
const double kBadNumbers[] = {kNan,    -kNan,    kInf,         -kInf,         1e300,       -1e300,
                              DBL_MAX, -DBL_MAX, 4294967301.0, -2147483649.0, DBL_MIN / 4, -0.0};

std::string or_empty(const char* text) { return text ? text : ""; }

class Sweep : public OwnedDialogs {
 protected:
  Sweep() : OwnedDialogs({120, 90, 640, 480}) {}
};

}  // namespace

// ---- settings ---------------------------------------------------------------------------

TEST_F(Sweep, SettingsTakeBadTextsAsDefined) {
  TempDir dir;
  dir.write(L"icon.bmp", bmp_image(16, 16));
  const std::string icon = utf8(dir.file(L"icon.bmp"));
  ASSERT_EQ(widget_set_icon(icon.c_str()), 0.0);
  const std::string icon_shown = widget_get_icon();
  ASSERT_EQ(icon_shown, icon);

  std::vector<BadText> texts(std::begin(kBadTexts), std::end(kBadTexts));
  texts.push_back({"1 MB", huge_text().c_str()});
  for (const BadText& t : texts) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(widget_set_system(t.text), 0.0);
    EXPECT_STREQ(widget_get_system(), "Win32");
    EXPECT_EQ(widget_set_caption(t.text), 0.0);
    EXPECT_EQ(std::string(widget_get_caption()), or_empty(t.text)) << "stored as given";
    EXPECT_EQ(widget_set_button_name(3, t.text), 0.0);
    EXPECT_EQ(std::string(widget_get_button_name(3)), or_empty(t.text));
    EXPECT_EQ(widget_set_owner(t.text), 0.0);
    EXPECT_STREQ(widget_get_owner(), "0") << "no digits";
    // Nothing exists at any of these paths: the stored path stays.
    EXPECT_EQ(widget_set_icon(t.text), 0.0);
    EXPECT_EQ(std::string(widget_get_icon()), icon_shown);
  }
}

TEST_F(Sweep, OwnerTextIsReadAsStrtolReadsIt) {
  const std::string many_digits(1 << 20, '9');
  const std::string many_minus = "-" + many_digits;
  struct {
    std::string text;
    const char* stored;
  } cases[] = {
      {"99999999999999999999", "2147483647"},
      {"-99999999999", "18446744071562067968"},  // -2^31 widened with its sign
      {many_digits, "2147483647"},
      {many_minus, "18446744071562067968"},
      {" \t+12x", "12"},
      {"\xFF"
       "12",
       "0"},
      {"--5", "0"},
      {"0x1F", "0"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(widget_set_owner(c.text.c_str()), 0.0);
    EXPECT_STREQ(widget_get_owner(), c.stored) << c.text.substr(0, 24);
  }
}

TEST_F(Sweep, SlotsOutsideTheSevenNameNoLabel) {
  const char* defaults[] = {"Abort", "Ignore", "OK", "Cancel", "Yes", "No", "Retry"};
  std::vector<double> slots(std::begin(kBadNumbers), std::end(kBadNumbers));
  slots.insert(slots.end(), {7.0, -1.0, 2147483648.0, 1e20});
  for (double slot : slots) {
    if (std::fabs(slot) < 1) continue;  // -0.0 and the tiny number are slot 0: see below
    EXPECT_EQ(widget_set_button_name(slot, "bad"), 0.0) << slot;
    ASSERT_NE(widget_get_button_name(slot), nullptr) << slot;
    EXPECT_STREQ(widget_get_button_name(slot), "") << slot;
  }
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(widget_get_button_name(i), defaults[i]) << "slot " << i;

  // Fractions are truncated toward zero.
  struct {
    double slot;
    int index;
  } truncated[] = {{6.99, 6}, {-0.99, 0}, {-0.0, 0}, {DBL_MIN / 4, 0}, {2.5, 2}};
  for (auto& c : truncated) {
    EXPECT_EQ(widget_set_button_name(c.slot, "cut"), 0.0);
    EXPECT_STREQ(widget_get_button_name(c.index), "cut") << c.slot;
    widget_set_button_name(c.index, defaults[c.index]);
  }
}

// ---- message boxes ----------------------------------------------------------------------

namespace {

struct BoxCase {
  const char* name;
  double (*show)(const char*);
  Step (*answer)();
  double result;
};

// Each box answered the way that cancels it (No for the box without Cancel).
const BoxCase kBoxes[] = {
    {"show_message", show_message, [] { return escape(); }, 1},
    {"show_message_cancelable", show_message_cancelable, [] { return escape(); }, -1},
    {"show_question", show_question, [] { return press(IDNO); }, 0},
    {"show_question_cancelable", show_question_cancelable, [] { return escape(); }, -1},
    {"show_attempt", show_attempt, [] { return press(IDCANCEL); }, -1},
};

}  // namespace

TEST_F(Sweep, MessageBoxesAnswerBadTextWithTheirCancelValue) {
  for (const BoxCase& box : kBoxes)
    for (const BadText& t : kBadTexts) {
      SCOPED_TRACE(std::string(box.name) + " / " + t.name);
      DialogDriver driver(box.answer());
      EXPECT_EQ(box.show(t.text), box.result);
      EXPECT_TRUE(driver.first().found);
    }
  // Bad settings reach the boxes too: a caption of invalid UTF-8, empty button labels.
  widget_set_caption("\xFF\xFE");
  for (int slot = 2; slot <= 6; ++slot) widget_set_button_name(slot, nullptr);
  for (const BoxCase& box : kBoxes) {
    DialogDriver driver(box.answer());
    EXPECT_EQ(box.show("bad settings"), box.result) << box.name;
    EXPECT_TRUE(driver.first().found) << box.name;
  }
  widget_set_caption(huge_text().c_str());
  DialogDriver driver(press(IDCANCEL));
  EXPECT_EQ(show_message_cancelable(huge_text().c_str()), -1);
  ASSERT_TRUE(driver.first().found);
  EXPECT_EQ(driver.first().text.substr(0, 64), std::wstring(64, L'x'));
}

// show_error ends the process when answered with Abort, so it runs in a child process;
// there the Ignore answer must return -1 for every bad text. A negative zero is no abort
// flag.
namespace {

int error_child() {
  std::vector<BadText> texts(std::begin(kBadTexts), std::end(kBadTexts));
  texts.push_back({"1 MB", huge_text().c_str()});
  for (double flag : {0.0, -0.0})
    for (const BadText& t : texts) {
      DialogDriver driver(escape());
      if (show_error(t.text, flag) != -1) return 5;
      if (!driver.first().found) return 6;
      if (driver.first().button_ids() != std::vector<int>{IDOK, IDCANCEL}) return 7;
    }
  return kChildFinished;
}

}  // namespace

TEST_F(Sweep, ErrorBoxIgnoredReturnsMinusOneForBadText) {
  EXPECT_EQ(ChildProcess("error").wait(240000).exit_code, kChildFinished);
}

// ---- input boxes ------------------------------------------------------------------------

namespace {

std::wstring field_text(HWND box) {
  HWND field = GetDlgItem(box, kField);
  std::wstring text(GetWindowTextLengthW(field) + 1, L'\0');
  text.resize(GetWindowTextW(field, &text[0], (int)text.size()));
  return text;
}

}  // namespace

TEST_F(Sweep, TextInputBoxesGiveTheEmptyTextWhenCancelled) {
  using TextBox = const char* (*)(const char*, const char*);
  const TextBox boxes[] = {get_string, get_password};
  for (TextBox box : boxes)
    for (const BadText& t : kBadTexts) {
      SCOPED_TRACE(t.name);
      DialogDriver driver(press(IDCANCEL));
      const char* result = box(t.text, t.text);
      ASSERT_NE(result, nullptr);
      EXPECT_STREQ(result, "");
      EXPECT_TRUE(driver.first().found);
    }
  // Accepted, the invalid default comes back converted, so as valid UTF-8.
  {
    DialogDriver driver(press(IDOK));
    EXPECT_STREQ(get_string(nullptr,
                            "\xFF"
                            "a"),
                 "\xEF\xBF\xBD"
                 "a");
    EXPECT_TRUE(driver.first().found);
  }
  widget_set_caption("\xC3");
  DialogDriver driver(press(IDCANCEL));
  EXPECT_STREQ(get_password(huge_text().c_str(), huge_text().c_str()), "");
  EXPECT_TRUE(driver.first().found);
}

TEST_F(Sweep, NumberInputBoxesShowAndReturnTheClampedDefault) {
  using NumberBox = double (*)(const char*, double);
  const NumberBox boxes[] = {get_integer, get_passcode};
  struct {
    double given;
    double result;
    const wchar_t* shown;
  } cases[] = {
      {kNan, 0, L"0"},
      {-kNan, 0, L"0"},
      {kInf, kLimit, L"999999999999999"},
      {-kInf, -kLimit, L"-999999999999999"},
      {1e300, kLimit, L"999999999999999"},
      {-DBL_MAX, -kLimit, L"-999999999999999"},
      {DBL_MIN / 4, 0, L"0"},
      {-0.0, 0, L"-0"},  // as "%f" writes a negative zero
  };
  for (NumberBox box : boxes)
    for (auto& c : cases) {
      SCOPED_TRACE(c.given);
      std::wstring shown;
      DialogDriver driver(
          press(IDOK, [&](HWND dialog, DialogInfo&) { shown = field_text(dialog); }));
      double result = box(nullptr, c.given);
      ASSERT_TRUE(driver.first().found);
      EXPECT_EQ(result, c.result);
      EXPECT_FALSE(std::isnan(result));
      EXPECT_EQ(shown, c.shown);
    }
  // Typed answers beyond the range, or no number at all, come back sanitised too.
  struct {
    const wchar_t* typed;
    double result;
  } answers[] = {{L"nan", 0},           {L"-inf", -kLimit}, {L"1e999", kLimit},
                 {L"0x1p2000", kLimit}, {L"\uFFFD12", 0},   {L"  12abc", 12}};
  for (auto& a : answers) {
    DialogDriver driver(
        press(IDOK, [&](HWND dialog, DialogInfo&) { SetDlgItemTextW(dialog, kField, a.typed); }));
    EXPECT_EQ(get_integer("type", 1), a.result) << utf8(a.typed);
    EXPECT_TRUE(driver.first().found);
  }
  DialogDriver driver(press(IDCANCEL));
  EXPECT_EQ(get_passcode(huge_text().c_str(), kNan), 0);
  EXPECT_TRUE(driver.first().found);
}

// ---- choosers ---------------------------------------------------------------------------

TEST_F(Sweep, FileChoosersGiveTheEmptyTextWhenCancelled) {
  for (const FileForm& form : kFileForms)
    for (const BadText& t : kBadTexts) {
      SCOPED_TRACE(std::string(form.name) + " / " + t.name);
      {
        DialogDriver driver(press(IDCANCEL));
        EXPECT_STREQ(form.plain(t.text, t.text), "");
        EXPECT_TRUE(driver.first().found);
      }
      DialogDriver driver(press(IDCANCEL));
      EXPECT_STREQ(form.ext(t.text, t.text, t.text, t.text), "");
      EXPECT_TRUE(driver.first().found);
    }
}

// A filter or initial name beyond its buffer opens no dialog. A 1 MB folder names nothing the
// dialog could open (it opens in its own default folder) and a 1 MB title is only shown.
TEST_F(Sweep, FileChoosersTakeHugeTexts) {
  const char* huge = huge_text().c_str();
  for (const FileForm& form : kFileForms) {
    SCOPED_TRACE(form.name);
    {
      NoDialogExpected none;
      EXPECT_STREQ(form.ext(huge, "", "", ""), "");
      EXPECT_STREQ(form.ext("", huge, "", ""), "");
    }
    DialogDriver driver({press(IDCANCEL), press(IDCANCEL)});
    EXPECT_STREQ(form.ext("", "", huge, ""), "");
    EXPECT_STREQ(form.ext("", "", "", huge), "");
  }
}

TEST_F(Sweep, FolderChoosersGiveTheEmptyTextWhenCancelled) {
  std::vector<BadText> texts(std::begin(kBadTexts), std::end(kBadTexts));
  texts.push_back({"1 MB", huge_text().c_str()});
  for (const BadText& t : texts) {
    SCOPED_TRACE(t.name);
    {
      DialogDriver driver(press(IDCANCEL));
      EXPECT_STREQ(get_directory(t.text), "");
      EXPECT_TRUE(driver.first().found);
    }
    DialogDriver driver(press(IDCANCEL));
    EXPECT_STREQ(get_directory_alt(t.text, t.text), "");
    EXPECT_TRUE(driver.first().found);
  }
}

TEST_F(Sweep, ColorChoosersGiveMinusOneWhenCancelledAndBlackForNaN) {
  std::vector<double> colors(std::begin(kBadNumbers), std::end(kBadNumbers));
  colors.insert(colors.end(), {-1.0, 16777216.0, 2147483648.0});
  for (double color : colors) {
    SCOPED_TRACE(color);
    {
      DialogDriver driver(press(IDCANCEL));
      EXPECT_EQ(get_color(color), -1);
      EXPECT_TRUE(driver.first().found);
    }
    DialogDriver driver(press(IDCANCEL));
    EXPECT_EQ(get_color_ext(color, "\xFF"), -1);
    EXPECT_TRUE(driver.first().found);
  }
  // NaN is black: accepted unchanged, the dialog answers 0.
  for (double nan : {kNan, -kNan}) {
    DialogDriver driver(press(IDOK));
    EXPECT_EQ(get_color_ext(nan, nullptr), 0);
    EXPECT_TRUE(driver.first().found);
  }
  DialogDriver driver(press(IDCANCEL));
  EXPECT_EQ(get_color_ext(0, huge_text().c_str()), -1);
  EXPECT_TRUE(driver.first().found);
}

int main(int argc, char** argv) {
  if (child_scenario() == "error") return error_child();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
