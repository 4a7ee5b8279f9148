// The engine stand-in that the binding relies on: values, text forms, environment,
// messages, the window handle text and the run-time library calls (against the built
// library file).
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <limits>
#include <string>

#include "capture.h"
#include "dialog_driver.h"
#include "environment.h"
#include "library_calls.h"
#include "messages.h"
#include "test_support.h"
#include "text_conversion.h"
#include "to_string.h"
#include "values.h"
#include "window_identifier.h"

using namespace enigma_user;
using tandrel_test::CapturedStream;

namespace {
const std::string kLibrary = TANDREL_TEST_LIBRARY;  // the built library of this bitness
}

// The widget system's hook: no message of these tests may reach it.
void show_debug_message_helper(std::string message, MESSAGE_TYPE) { ADD_FAILURE() << message; }

TEST(Values, StoringOneKindKeepsTheOtherPart) {
  var value;
  EXPECT_TRUE(value.is_real());
  EXPECT_EQ(value.rval, 0.0);
  EXPECT_EQ(value.sval, "");
  value = "text";
  value = 2.5;
  EXPECT_EQ(value.type, enigma::ty_real);
  EXPECT_EQ(value.rval, 2.5);
  EXPECT_EQ(value.sval, "text");
  value = std::string("again");
  EXPECT_EQ(value.type, enigma::ty_string);
  EXPECT_EQ(value.rval, 2.5);
  value = 7;
  EXPECT_EQ(value, 7);
  EXPECT_NE(value, "again");
  EXPECT_EQ(value.sval, "again");
  value = 5u;  // any number type stores as a real
  EXPECT_EQ(value, 5.0);
  value -= 1.5;
  EXPECT_EQ(value, 3.5);
}

TEST(Values, ConstructedTextsHaveRealZeroAndNumbersEmptyText) {
  variant text(std::string("abc"));
  EXPECT_EQ(text.type, enigma::ty_string);
  EXPECT_EQ(text.rval, 0.0);
  variant number(-3);
  EXPECT_EQ(number.type, enigma::ty_real);
  EXPECT_EQ(number.rval, -3.0);
  EXPECT_EQ(number.sval, "");
}

TEST(Values, VarArrayPartGrowsOnWriteAndReadsEmptyBeyondItsEnd) {
  var value = 4;
  EXPECT_EQ(value.array_length(), 1u);
  value[3] = "third";
  EXPECT_EQ(value.array_length(), 4u);
  EXPECT_EQ(value[0].rval, 4.0);
  const var& read = value;
  EXPECT_EQ(read[3].sval, "third");
  EXPECT_EQ(read[2], variant());
  EXPECT_EQ(read[100], variant());
}

TEST(ToString, TextsAndIntegers) {
  EXPECT_EQ(toString("Hello World!"), "Hello World!");
  EXPECT_EQ(toString(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(toString(-1), "-1");
  EXPECT_EQ(toString(2147483647), "2147483647");
}

TEST(ToString, VarByTagAndValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double real;
    const char* text;
  } cases[] = {
      {1, "1"},
      {-1, "-1"},
      {255, "255"},
      {0, "0"},
      {12.5, "12.5"},
      {0.1, "0.1"},
      {3e9, "3e+09"},
      {-3e9, "-3e+09"},
      {2147483647, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {2147483648.0, "2.14748e+09"},
      {0.00001, "1e-05"},
      {123456789.5, "1.23457e+08"},
      {1e6 + 0.5, "1e+06"},
      {inf, "inf"},
      {-inf, "-inf"},
  };
  for (const Case& c : cases) {
    var value = c.real;
    EXPECT_EQ(toString(value), c.text) << c.real;
  }
  var not_a_number = nan;
  EXPECT_NE(toString(not_a_number).find("nan"), std::string::npos);

  var text = 5;
  text = std::string("C:\\a.png\nC:\\b.png");
  EXPECT_EQ(toString(text), "C:\\a.png\nC:\\b.png");
}

TEST(Environment, VariablesComeBackAsUtf8) {
  SetEnvironmentVariableW(L"TANDREL_TEST_VALUE", L"C:\\T\u00e4mp\\\u65e5\u672c");
  EXPECT_EQ(environment_get_variable("TANDREL_TEST_VALUE"),
            "C:\\T\xc3\xa4mp\\\xe6\x97\xa5\xe6\x9c\xac");
  std::wstring long_value(5000, L'x');
  SetEnvironmentVariableW(L"TANDREL_TEST_VALUE", long_value.c_str());
  EXPECT_EQ(environment_get_variable("TANDREL_TEST_VALUE"), std::string(5000, 'x'));
  SetEnvironmentVariableW(L"TANDREL_TEST_VALUE", nullptr);
  EXPECT_EQ(environment_get_variable("TANDREL_TEST_VALUE"), "");
}

TEST(Environment, WidenAndShortenKeepEveryCharacter) {
  const std::string text = "a\xc3\xa4\xe6\x97\xa5\xf0\x9f\x98\x80";
  EXPECT_EQ(widen(text), std::wstring(L"a\u00e4\u65e5\U0001F600"));
  EXPECT_EQ(shorten(widen(text)), text);
  EXPECT_EQ(widen(""), L"");
  EXPECT_EQ(widen("\xff"), L"\ufffd");
}

TEST(Environment, WorkingDirectoryEndsInOneBackslashAndOsTypeIsWindows) {
  ASSERT_FALSE(working_directory.empty());
  EXPECT_EQ(working_directory.back(), '\\');
  EXPECT_EQ(os_type, 0);
}

TEST(WindowIdentifier, IsTheHandleInDecimal) {
  enigma::hWnd = nullptr;
  EXPECT_EQ(window_identifier(), "0");
  tandrel_test::OwnerWindow window(100, 100, 300, 200);
  enigma::hWnd = window.hwnd();
  EXPECT_EQ(window_identifier(), window.id_text());
  EXPECT_EQ(std::strtoll(window_identifier().c_str(), nullptr, 10),
            static_cast<long long>(reinterpret_cast<intptr_t>(window.hwnd())));
  enigma::hWnd = nullptr;
}

TEST(Messages, InfoAndWarningGoToStandardErrorWithALineBreak) {
  for (MESSAGE_TYPE kind : {M_INFO, M_WARNING}) {
    CapturedStream out(1);
    CapturedStream err(2);
    show_debug_message("note \xc3\xa4", kind);
    EXPECT_EQ(err.text(), "note \xc3\xa4\n") << kind;
    EXPECT_EQ(out.text(), "") << kind;
  }
}

TEST(LibraryCalls, SuccessiveDefinitionsAreOneIdApart) {
  CapturedStream out(1);
  const int first = external_define(kLibrary, "widget_get_system", dll_cdecl, true, 0);
  const int second = external_define(kLibrary, "widget_get_system", dll_cdecl, true, 0);
  ASSERT_GE(first, 0);
  EXPECT_EQ(second, first + 1);
  // A failed definition takes no id.
  EXPECT_EQ(external_define(kLibrary, "no_such_export", dll_cdecl, false, 0), -1);
  EXPECT_EQ(external_define(kLibrary, "widget_get_system", dll_cdecl, true, 0), second + 1);
  // Every definition stays callable.
  EXPECT_EQ(external_call(first).sval, "Win32");
  EXPECT_EQ(external_call(second).sval, "Win32");
  out.text();
}

TEST(LibraryCalls, FailureMessagesAreExactAndRunTogether) {
  CapturedStream out(1);
  EXPECT_EQ(external_define(kLibrary, "no_such_export", dll_cdecl, false, 1, true), -1);
  EXPECT_EQ(out.text(), "No such functionno_such_export");

  const std::string missing = "C:\\no\\such\\folder\\lib\xc3\xa4.dll";
  EXPECT_EQ(external_define(missing, "show_message", dll_cdecl, false, 1, true), -1);
  EXPECT_EQ(external_define("", "show_message", dll_cdecl, false, 1, true), -1);
  variant result = external_call(-1, "ignored");
  EXPECT_EQ(out.text(),
            "No such functionno_such_export"
            "Cannot load library \"" +
                missing +
                "\""
                "Cannot load library \"\""
                "Unknown external function called");
  EXPECT_EQ(result.type, enigma::ty_real);
  EXPECT_EQ(result.rval, 0.0);
  EXPECT_EQ(result.sval, "");
  external_call(1 << 30);
  EXPECT_EQ(out.text().substr(out.text().size() - 32), "Unknown external function called");
}

TEST(LibraryCalls, RealsAndTextsTravelByTheDefinedKinds) {
  const int set = external_define(kLibrary, "widget_set_caption", dll_cdecl, false, 1, true);
  const int get = external_define(kLibrary, "widget_get_caption", dll_cdecl, true, 0);
  const int set_button =
      external_define(kLibrary, "widget_set_button_name", dll_cdecl, false, 2, false, true);
  const int get_button = external_define(kLibrary, "widget_get_button_name", dll_cdecl, true, 1);
  ASSERT_GE(set, 0);
  variant stored = external_call(set, std::string("Caption \xc3\xa4"));
  EXPECT_EQ(stored.type, enigma::ty_real);
  EXPECT_EQ(stored.rval, 0.0);
  variant caption = external_call(get);
  EXPECT_EQ(caption.type, enigma::ty_string);
  EXPECT_EQ(caption.rval, 0.0);
  EXPECT_EQ(caption.sval, "Caption \xc3\xa4");
  // The library truncates the slot; a real 2.9 names slot 2.
  external_call(set_button, 2.9, "Okay");
  EXPECT_EQ(external_call(get_button, 2.0).sval, "Okay");
  // A text result is the facility's own copy: the library's next change leaves it alone.
  variant before = external_call(get_button, 2.0);
  external_call(set_button, 2.0, "OK");
  EXPECT_EQ(before.sval, "Okay");
  EXPECT_EQ(external_call(get_button, 2.0).sval, "OK");
  // Arguments behind the count are not passed; an empty text arrives as "" (not null).
  external_call(set, std::string(""), std::string("not passed"));
  EXPECT_EQ(external_call(get).sval, "");
}

TEST(LibraryCalls, CountsAboveSixteenCountAsSixteen) {
  CapturedStream out(1);
  EXPECT_GE(external_define(kLibrary, "widget_get_system", dll_cdecl, true, 40), 0);
  EXPECT_GE(external_define(kLibrary, "widget_get_system", dll_stdcall, true, -3), 0);
  EXPECT_EQ(out.text(), "");
}
