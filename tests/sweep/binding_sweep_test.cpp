// The binding's 29 functions given bad input: empty texts, invalid UTF-8, a NUL inside a
// text, 1 MB texts, NaN, the infinities, huge numbers, slots and colours out of range.
// First before the start-up, where every function must fail with "", 0 or 0.0 and open
// nothing; then against the real library, where each must come back with its defined
// cancel or sanitised value. The sweep runs in a child process with a TEMP of its own, so
// that its start-up is the first of its process and the library file goes with the folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "child_process.h"
#include "dialog_driver.h"
#include "libtandrel.h"
#include "test_support.h"
#include "window_identifier.h"

using namespace tandrel_test;
using namespace enigma_user;

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kLimit = 999999999999999.0;

const std::string& huge_text() {
  static const std::string text(1 << 20, 'x');
  return text;
}

// The text is a std::string so that it can hold a NUL. The library takes C strings, so what it
// keeps can be shorter than what was passed.
struct BadText {
  const char* name;
  std::string text;
  std::string stored;  // what the library keeps of it: the text up to a NUL
};

const std::vector<BadText>& bad_texts() {
  // The length 5 is needed: built from the literal alone, the string would end at the NUL and hold
  // just "ab". With it the binding gets five characters, of which the library stores two.
  static const std::vector<BadText> texts = {
      {"empty", "", ""},
      {"invalid UTF-8",
       "\xFF\xFE"
       "a\xC3",
       "\xFF\xFE"
       "a\xC3"},
      {"NUL inside", std::string("ab\0cd", 5), "ab"},
      {"NUL only", std::string(1, '\0'), ""},
  };
  return texts;
}

const int kBadSlots[] = {INT_MIN, -1, 7, INT_MAX};
// 0x01000000 is the first value above the largest 24-bit colour, 0xFFFFFF.
const int kBadColors[] = {INT_MIN, -1, 0x01000000, INT_MAX};
const double kBadReals[] = {kNan, kInf, -kInf, 1e300, -1e300};

// Runs one dialog call while the driver answers it; expects the dialog to have opened.
template <class Call>
void answered(Step step, Call call) {
  // The driver has to be in place before the call, which does not return until its dialog has been
  // answered.
  DialogDriver driver(std::move(step));
  call();
  EXPECT_TRUE(driver.first().found);
}

// Set once the library has been started. The InChild tests depend on running in the order they are
// written: the first needs the library not yet started, the second starts it, and the rest stop at
// their first assertion if that did not succeed.
bool started = false;

}  // namespace

// ---- child side: the sweep itself -------------------------------------------------------

TEST(InChild, BeforeTheStartUpEveryFunctionFailsWithItsEmptyValue) {
  ASSERT_FALSE(started);
  NoDialogExpected none;
  for (const BadText& t : bad_texts()) {
    SCOPED_TRACE(t.name);
    const std::string& s = t.text;
    EXPECT_EQ(widget_get_system(), "");
    widget_set_system(s);
    // From the second text on, the getters also show that the setters of the round before stored
    // nothing.
    EXPECT_EQ(widget_get_owner(), "");
    widget_set_owner(s);
    EXPECT_EQ(widget_get_icon(), "");
    widget_set_icon(s);
    EXPECT_EQ(widget_get_caption(), "");
    widget_set_caption(s);
    for (int slot : kBadSlots) {
      EXPECT_EQ(widget_get_button_name(slot), "");
      widget_set_button_name(slot, s);
    }
    EXPECT_EQ(show_message(s), 0);
    EXPECT_EQ(show_message_cancelable(s), 0);
    EXPECT_EQ(show_question(s), 0);
    EXPECT_EQ(show_question_cancelable(s), 0);
    EXPECT_EQ(show_attempt(s), 0);
    EXPECT_EQ(get_string(s, s), "");
    EXPECT_EQ(get_password(s, s), "");
    for (double real : kBadReals) {
      EXPECT_EQ(get_integer(s, real), 0.0);
      EXPECT_EQ(get_passcode(s, real), 0.0);
    }
    EXPECT_EQ(get_open_filename(s, s), "");
    EXPECT_EQ(get_open_filename_ext(s, s, s, s), "");
    EXPECT_EQ(get_open_filenames(s, s), "");
    EXPECT_EQ(get_open_filenames_ext(s, s, s, s), "");
    EXPECT_EQ(get_save_filename(s, s), "");
    EXPECT_EQ(get_save_filename_ext(s, s, s, s), "");
    EXPECT_EQ(get_directory(s), "");
    EXPECT_EQ(get_directory_alt(s, s), "");
    for (int color : kBadColors) {
      EXPECT_EQ(get_color(color), 0) << "black, not the cancel value";
      EXPECT_EQ(get_color_ext(color, s), 0);
    }
  }
}

TEST(InChild, SettingsTakeBadInputAsDefined) {
  ASSERT_EQ(enigma::widget_system_initialize(), 1);
  started = true;
  const std::string owner = window_identifier();
  ASSERT_EQ(widget_get_owner(), owner);
  const std::string icon = widget_get_icon();
  // A copy, because the 1 MB text is added for this test alone and the shared list stays short for
  // the tests that open many dialogs.
  std::vector<BadText> texts = bad_texts();
  texts.push_back({"1 MB", huge_text(), huge_text()});
  for (const BadText& t : texts) {
    SCOPED_TRACE(t.name);
    widget_set_system(t.text);
    EXPECT_EQ(widget_get_system(), "Win32");
    widget_set_caption(t.text);
    EXPECT_EQ(widget_get_caption(), t.stored);
    widget_set_button_name(4, t.text);
    EXPECT_EQ(widget_get_button_name(4), t.stored);
    widget_set_owner(t.text);
    // None of the texts begins with a number, so each one reads as 0 and replaces the owner that
    // the start-up had set.
    EXPECT_EQ(widget_get_owner(), "0");
    widget_set_icon(t.text);
    EXPECT_EQ(widget_get_icon(), icon) << "nothing exists there: the stored path stays";
  }
  widget_set_owner("99999999999999999999");
  EXPECT_EQ(widget_get_owner(), "2147483647");
  // The loop and the line above have overwritten the owner. It is put back so that the dialogs of
  // the following tests belong to the child's own window again.
  widget_set_owner(owner);
  widget_set_caption("");
  widget_set_button_name(4, "Yes");
  for (int slot : kBadSlots) {
    widget_set_button_name(slot, "bad");
    EXPECT_EQ(widget_get_button_name(slot), "") << slot;
  }
  const char* defaults[] = {"Abort", "Ignore", "OK", "Cancel", "Yes", "No", "Retry"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(widget_get_button_name(i), defaults[i]);
}

TEST(InChild, MessageBoxesAnswerBadTextWithTheirCancelValue) {
  ASSERT_TRUE(started);
  std::vector<BadText> texts = bad_texts();
  texts.push_back({"1 MB", huge_text(), huge_text()});
  for (const BadText& t : texts) {
    SCOPED_TRACE(t.name);
    answered(escape(), [&] { EXPECT_EQ(show_message(t.text), 1); });
    if (t.text.size() > 100) continue;  // the 1 MB text once
    answered(escape(), [&] { EXPECT_EQ(show_message_cancelable(t.text), -1); });
    // The Yes/No box cannot be cancelled with Escape, so it is answered with No, which gives 0
    // rather than -1.
    answered(press(IDNO), [&] { EXPECT_EQ(show_question(t.text), 0); });
    answered(escape(), [&] { EXPECT_EQ(show_question_cancelable(t.text), -1); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(show_attempt(t.text), -1); });
  }
}

TEST(InChild, InputBoxesGiveTheEmptyOrTheClampedValue) {
  ASSERT_TRUE(started);
  for (const BadText& t : bad_texts()) {
    SCOPED_TRACE(t.name);
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_string(t.text, t.text), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_password(t.text, t.text), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_integer(t.text, kNan), 0.0); });
  }
  answered(press(IDOK), [&] {
    // The default text is accepted unchanged, yet comes back different: the invalid byte FF has
    // become U+FFFD, in UTF-8 EF BF BD. The literals are split because "\xFFa" would be read as
    // one longer hex escape.
    EXPECT_EQ(get_string("",
                         "\xFF"
                         "a"),
              "\xEF\xBF\xBD"
              "a");
  });
  // NaN becomes 0 and everything beyond the range is cut to its nearer end, so 1e300 gives the
  // same result as infinity.
  struct {
    double given, result;
  } numbers[] = {{kNan, 0}, {kInf, kLimit}, {-kInf, -kLimit}, {1e300, kLimit}};
  for (auto& n : numbers) {
    answered(press(IDOK), [&] { EXPECT_EQ(get_integer("", n.given), n.result); });
    answered(press(IDOK), [&] { EXPECT_EQ(get_passcode("", n.given), n.result); });
  }
  answered(press(IDCANCEL), [&] { EXPECT_EQ(get_string(huge_text(), huge_text()), ""); });
}

TEST(InChild, ChoosersGiveTheEmptyTextOrMinusOneWhenCancelled) {
  ASSERT_TRUE(started);
  for (const BadText& t : bad_texts()) {
    SCOPED_TRACE(t.name);
    const std::string& s = t.text;
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_open_filename(s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_open_filename_ext(s, s, s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_open_filenames(s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_open_filenames_ext(s, s, s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_save_filename(s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_save_filename_ext(s, s, s, s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_directory(s), ""); });
    answered(press(IDCANCEL), [&] { EXPECT_EQ(get_directory_alt(s, s), ""); });
    for (int color : kBadColors) {
      // After the start-up a cancelled colour dialog gives -1, which cannot be mistaken for black,
      // the 0 returned before it.
      answered(press(IDCANCEL), [&] { EXPECT_EQ(get_color(color), -1); });
      answered(press(IDCANCEL), [&] { EXPECT_EQ(get_color_ext(color, s), -1); });
    }
  }
  // A 1 MB filter or file name is beyond the dialog's buffers: no dialog opens.
  const std::string& huge = huge_text();
  {
    // The block ends the ban on dialogs before the folder chooser below, which does open with a 1
    // MB text.
    NoDialogExpected none;
    EXPECT_EQ(get_open_filenames(huge, ""), "");
    EXPECT_EQ(get_open_filenames("", huge), "");
  }
  answered(press(IDCANCEL), [&] { EXPECT_EQ(get_directory_alt(huge, huge), ""); });
}

// ---- parent side ------------------------------------------------------------------------

TEST(BindingSweep, EveryFunctionTakesBadInputInItsOwnProcess) {
  // Declared before the child so that the folder is destroyed after it.
  TempDir temp;
  ChildProcess child("sweep", temp.path());
  ChildResult result = child.wait(300000);
  EXPECT_EQ(result.exit_code, kChildFinished) << result.out << result.err;
  // The exit code alone would also be good if the child's filter had matched no test. The number
  // is that of the InChild tests and has to change when one is added or removed.
  EXPECT_NE(result.out.find("[  PASSED  ] 5 tests"), std::string::npos) << result.out;
}

int main(int argc, char** argv) {
  if (!child_scenario().empty()) {
    OwnerWindow window(200, 150, 640, 480);
    // The window handle must be set before the tests run, because the second of them starts the
    // library and compares its owner with this window.
    enigma::hWnd = window.hwnd();
    char filter[] = "--gtest_filter=InChild.*";
    // Only the program name is taken over from the real command line; the filter is fixed, so the
    // child runs the InChild tests and never starts a child of its own.
    char* child_argv[] = {argv[0], filter, nullptr};
    int child_argc = 2;
    testing::InitGoogleTest(&child_argc, child_argv);
    return RUN_ALL_TESTS() == 0 ? kChildFinished : 1;
  }
  testing::InitGoogleTest(&argc, argv);
  // InChild tests make sense only in the child, so a plain run leaves them out. A filter given on
  // the command line is kept as it is, which means that one naming InChild would run them here.
  if (GTEST_FLAG_GET(filter) == "*") GTEST_FLAG_SET(filter, "-InChild.*");
  return RUN_ALL_TESTS();
}
