#include "input_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace tandrel;

namespace {

std::wstring expression(const std::wstring& prompt, const std::wstring& title,
                        const std::wstring& default_text, long long x, long long y) {
  WideText p(prompt.data(), prompt.size()), t(title.data(), title.size()),
      d(default_text.data(), default_text.size());
  WideText built = input_box_expression(p, t, d, x, y);
  return std::wstring(built.c_str(), built.size());
}

std::string formatted(double value) {
  char out[kNumberTextUnits];
  format_input_number(value, out);
  return out;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(InputBoxExpression, QuotesDoubledAndCrLfJoinedWithVbNewLine) {
  struct {
    std::wstring prompt, title, default_text;
    long long x, y;
    std::wstring expected;
  } cases[] = {
      {L"Name?", L"Input Query", L"", 6030, 4335,
       L"InputBox(\"Name?\", \"Input Query\", \"\", 6030, 4335)"},
      {L"say \"hi\"", L"\"", L"\"\"", -150, 0,
       L"InputBox(\"say \"\"hi\"\"\", \"\"\"\", \"\"\"\"\"\", -150, 0)"},
      {L"one\r\ntwo\r\n", L"t", L"\r\nx", 15, 30,
       L"InputBox(\"one\" + vbNewLine + \"two\" + vbNewLine + \"\", \"t\", \"\" + vbNewLine + "
       L"\"x\", 15, 30)"},
      // A lone CR or LF (LF CR too) leaves the literal as its own constant.
      {L"a\rb\nc\n\rd\r\r\n", L"", L"", 0, 0,
       L"InputBox(\"a\" + vbCr + \"b\" + vbLf + \"c\" + vbLf + \"\" + vbCr + \"d\" + vbCr + "
       L"\"\" + vbNewLine + \"\", \"\", \"\", 0, 0)"},
      {L"\u00FC\u2014\U0001F600", L"\u6A19\u984C", L"caf\u00E9", 1, 2,
       L"InputBox(\"\u00FC\u2014\U0001F600\", \"\u6A19\u984C\", \"caf\u00E9\", 1, 2)"},
      // A text that tries to close its literal stays one literal.
      {L"\") & CreateObject(\"WScript.Shell\").Run(\"x\") & (\"", L"T", L"", 0, 0,
       L"InputBox(\"\"\") & CreateObject(\"\"WScript.Shell\"\").Run(\"\"x\"\") & (\"\"\", "
       L"\"T\", \"\", 0, 0)"},
  };
  for (auto& c : cases)
    EXPECT_EQ(expression(c.prompt, c.title, c.default_text, c.x, c.y), c.expected);
}

TEST(InputBoxExpression, HugeTextIsWrittenWhole) {
  std::wstring prompt(1 << 20, L'"');
  std::wstring built = expression(prompt, L"", L"", 0, 0);
  EXPECT_EQ(built.size(),
            std::wstring(L"InputBox(\"\", \"\", \"\", 0, 0)").size() + 2 * prompt.size());
}

TEST(InputBoxPosition, CentreInTwipsTruncatesTheHalving) {
  struct {
    long low, high;
    long long twips;
  } cases[] = {
      {0, 0, 0},
      {101, 704, 402 * 15},
      {100, 701, 400 * 15},
      {-301, 0, -150 * 15},
      {-1280, 1280, 0},
      {2147483000L, 2147483600L, 2147483300LL * 15},
  };
  for (auto& c : cases)
    EXPECT_EQ(centre_in_twips(c.low, c.high), c.twips) << c.low << " " << c.high;
}

TEST(InputNumberText, PercentFThenTrailingZerosAndPointDropped) {
  struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {12.5, "12.5"},
      {100, "100"},
      {0.1234567, "0.123457"},
      {-3.25, "-3.25"},
      {1e-7, "0"},
      {0.0000006, "0.000001"},
      {10.05, "10.05"},
      {999999999999999.0, "999999999999999"},
      {1e300, "999999999999999"},
      {-1e20, "-999999999999999"},
      {kInf, "999999999999999"},
      {-kInf, "-999999999999999"},
      {kNaN, "0"},
  };
  for (auto& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.value;
}

TEST(InputNumberParse, ReadAsStrtodThenClamped) {
  struct {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12},
      {"1e3", 1000},
      {"3.7", 3.7},
      {"", 0},
      {"abc", 0},
      {nullptr, 0},
      {"  \t\n-42.5x", -42.5},
      {"+7", 7},
      {".5", 0.5},
      {"1e", 1},
      {"- 3", 0},
      {"1e20", 999999999999999.0},
      {"-999999999999999.5", -999999999999999.0},
      {"999999999999999", 999999999999999.0},
      {"inf", 999999999999999.0},
      {"-infinity", -999999999999999.0},
      {"nan", 0},
      {"0x10", 16},
      {"1e999", 999999999999999.0},
      {"\xC2\xA0"
       "5",
       0},
      {"1e+", 1},
      {"0x", 0},
      {"-0x1.8p3z", -12},
      {"0X1Fg", 31},
      {"0x.8", 0.5},
      {"0xp3", 0},
      {"0x1p", 1},
      {"0x1p-1", 0.5},
      {"0xFFFFFFFFFFFFFFFFFFFF", 999999999999999.0},
      {"INFINITY", 999999999999999.0},
      {"+NaN(123)", 0},
      {"in", 0},
      {"\v\f\r 2", 2},
      {"1.5e2.5", 150},
      // msvcrt alone would read a d exponent; strtod stops before it.
      {"5d2", 5},
      {"12D3", 12},
      {"-1.5d+1", -1.5},
      {".", 0},
      {"+.e1", 0},
  };
  for (auto& c : cases)
    EXPECT_EQ(parse_input_number(c.text), c.value) << (c.text ? c.text : "(null)");
}
