/*
 * Writes the library's settings and reads them back, without opening a dialog. The settings belong
 * to the process and outlive a single test, so a test that changes a button name puts the default
 * back, and the caption test counts on finding the caption still empty.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <limits>
#include <string>

#include "dialog_driver.h"
#include "tandrel.h"
#include "test_support.h"

using tandrel_test::TempDir;
using tandrel_test::utf8;

TEST(Settings, SystemIsAlwaysWin32) {
  EXPECT_STREQ(widget_get_system(), "Win32");
  EXPECT_EQ(widget_set_system("X11"), 0.0);
  EXPECT_EQ(widget_set_system(nullptr), 0.0);
  EXPECT_STREQ(widget_get_system(), "Win32");
}

TEST(Settings, OwnerTextIsReadLikeStrtolAndWrittenUnsigned64) {
  // The text is first clamped to a 32-bit long, then widened with its sign and printed as unsigned
  // 64-bit. So -1 becomes 2^64 - 1, and -99999999999 is clamped to -2147483648 and printed as 2^64
  // - 2^31 = 18446744071562067968.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"123", "123"},
      {"-1", "18446744073709551615"},
      {"  42abc", "42"},
      {"abc", "0"},
      {"", "0"},
      {"99999999999", "2147483647"},
      {"-99999999999", "18446744071562067968"},
      {"+7", "7"},
      {"\t\n 8", "8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(widget_set_owner(c.in), 0.0);
    EXPECT_STREQ(widget_get_owner(), c.out) << "input \"" << c.in << "\"";
  }
  widget_set_owner(nullptr);
  EXPECT_STREQ(widget_get_owner(), "0");
}

TEST(Settings, IconKeepsGivenPathAndReportsItsAbsoluteForm) {
  TempDir dir;
  dir.write(L"icon.png", "not really");
  wchar_t old_cwd[MAX_PATH];
  // The old folder is needed twice: to show how a relative path moves with it, and to leave the
  // temporary folder, which Windows does not remove while it is a process's current folder.
  GetCurrentDirectoryW(MAX_PATH, old_cwd);
  SetCurrentDirectoryW(dir.path().c_str());

  widget_set_icon("icon.png");
  std::string absolute = utf8(dir.file(L"icon.png"));
  EXPECT_STREQ(widget_get_icon(), absolute.c_str());

  // A path where nothing exists leaves the setting as it was.
  widget_set_icon("missing.png");
  EXPECT_STREQ(widget_get_icon(), absolute.c_str());
  widget_set_icon(nullptr);
  widget_set_icon("");
  EXPECT_STREQ(widget_get_icon(), absolute.c_str());

  // The stored text is the relative one: its absolute form follows the current directory.
  SetCurrentDirectoryW(old_cwd);
  // No file is created at this path: the getter is expected to build the absolute form without
  // asking whether anything is there.
  std::string moved = utf8(std::wstring(old_cwd) + L"\\icon.png");
  EXPECT_STREQ(widget_get_icon(), moved.c_str());

  // A folder counts as something that exists.
  std::string folder = utf8(dir.path());
  widget_set_icon(folder.c_str());
  EXPECT_STREQ(widget_get_icon(), folder.c_str());
}

TEST(Settings, CaptionIsStoredAsGiven) {
  EXPECT_STREQ(widget_get_caption(), "");
  widget_set_caption("Tandrel \xC3\xA9");
  const char* stored = widget_get_caption();
  EXPECT_STREQ(stored, "Tandrel \xC3\xA9");
  // This compares the pointers, not the characters.
  EXPECT_EQ(stored, widget_get_caption()) << "the stored caption itself, not a copy";
  widget_set_caption(nullptr);
  EXPECT_STREQ(widget_get_caption(), "");
}

TEST(Settings, ButtonSlots) {
  const char* defaults[] = {"Abort", "Ignore", "OK", "Cancel", "Yes", "No", "Retry"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(widget_get_button_name(i), defaults[i]);
  EXPECT_STREQ(widget_get_button_name(2.9), "OK") << "slot truncated toward zero";
  EXPECT_STREQ(widget_get_button_name(-0.5), "Abort");

  widget_set_button_name(6.7, "Nochmal \xE2\x9C\x93");
  EXPECT_STREQ(widget_get_button_name(6), "Nochmal \xE2\x9C\x93");
  // The default goes back in because the loop at the end checks all seven slots.
  widget_set_button_name(6, "Retry");

  // Slots count as valid when truncation gives 0 to 6, so -0.5 above is slot 0 while -1 is
  // outside. NaN, the infinities and 1e300 have no int value at all, and converting them would be
  // undefined behaviour, so the range has to be checked on the double.
  const double outside[] = {
      -1, 7, 1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity()};
  for (double slot : outside) {
    EXPECT_EQ(widget_set_button_name(slot, "X"), 0.0);
    EXPECT_STREQ(widget_get_button_name(slot), "");
  }
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(widget_get_button_name(i), defaults[i]);
}

// Bad host input: null pointers, invalid UTF-8, a 1 MB text. Every setter survives, and
// texts are stored as given.
TEST(Settings, BadInputIsHarmless) {
  std::string huge(1 << 20, 'x');
  const char* texts[] = {nullptr, "", "\xFF\xFE\xC3", "\xED\xA0\x80", huge.c_str()};
  for (const char* text : texts) {
    widget_set_system(text);
    widget_set_owner(text);
    widget_set_icon(text);
    widget_set_caption(text);
    widget_set_button_name(3, text);
    EXPECT_STREQ(widget_get_caption(), text ? text : "");
    EXPECT_STREQ(widget_get_button_name(3), text ? text : "");
  }
  std::string digits(1 << 20, '9');
  widget_set_owner(digits.c_str());
  EXPECT_STREQ(widget_get_owner(), "2147483647");
  widget_set_caption("");
  widget_set_button_name(3, "Cancel");
  widget_set_owner("0");
}
