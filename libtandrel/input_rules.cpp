#include "input_rules.h"

#include <locale.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace tandrel {
namespace {

const wchar_t kNewLine[] = L"\" + vbNewLine + \"";
// A VBScript literal cannot hold a line break: a lone CR or LF would make the whole box
// fail, so it leaves the literal as the constant of the same character.
const wchar_t kCr[] = L"\" + vbCr + \"";
const wchar_t kLf[] = L"\" + vbLf + \"";

// Writes into out when it is given, and counts either way, so that one pass measures the
// expression and a second fills it.
class Writer {
 public:
  explicit Writer(wchar_t* out) : out_(out) {}
  void put(wchar_t unit) {
    if (out_) out_[size_] = unit;
    ++size_;
  }
  void put(const wchar_t* units) {
    while (*units) put(*units++);
  }
  void literal(const WideText& text) {
    const wchar_t* units = text.c_str();
    size_t count = text.size();
    put(L'"');
    for (size_t i = 0; i < count; ++i) {
      if (units[i] == L'"') {
        put(L"\"\"");
      } else if (units[i] == L'\r' && i + 1 < count && units[i + 1] == L'\n') {
        put(kNewLine);
        ++i;
      } else if (units[i] == L'\r') {
        put(kCr);
      } else if (units[i] == L'\n') {
        put(kLf);
      } else {
        put(units[i]);
      }
    }
    put(L'"');
  }
  void number(long long value) {
    wchar_t digits[24];
    int n = 0;
    unsigned long long magnitude = value < 0 ? 0ull - (unsigned long long)value : value;
    do {
      digits[n++] = (wchar_t)(L'0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude);
    if (value < 0) put(L'-');
    while (n) put(digits[--n]);
  }
  size_t size() const { return size_; }

 private:
  wchar_t* out_;
  size_t size_ = 0;
};

// A CR LF can only stand inside one of the three literals (the rest of the expression has
// no line break, and each literal ends in a quote), so replacing it while quoting gives
// the same text as replacing it in the finished expression.
void write_expression(Writer& w, const WideText& prompt, const WideText& title,
                      const WideText& default_text, long long x, long long y) {
  w.put(L"InputBox(");
  w.literal(prompt);
  w.put(L", ");
  w.literal(title);
  w.put(L", ");
  w.literal(default_text);
  w.put(L", ");
  w.number(x);
  w.put(L", ");
  w.number(y);
  w.put(L')');
}

// White space as isspace has it in the "C" locale.
bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool starts_with_word(const char* text, const char* lower) {
  for (; *lower; ++text, ++lower)
    if ((*text | 0x20) != *lower) return false;
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return -1;
}

// The digits of a hexadecimal number after its "0x": [digits][.digits][p[sign]digits],
// at least one digit; false when there is none (then only the "0" counts).
bool hex_number(const char* text, double* value) {
  unsigned long long mantissa = 0;
  long exponent = 0;  // binary
  bool any = false, point = false;
  for (;; ++text) {
    if (*text == '.' && !point) {
      point = true;
      continue;
    }
    int digit = hex_digit(*text);
    if (digit < 0) break;
    any = true;
    // Beyond 60 bits further digits only scale the number (the last bits of precision
    // are dropped, far beyond what the clamp keeps).
    if (mantissa >> 60) {
      if (!point) exponent += 4;
    } else {
      mantissa = mantissa * 16 + digit;
      if (point) exponent -= 4;
    }
  }
  if (!any) return false;
  if ((*text == 'p' || *text == 'P')) {
    const char* e = text + 1;
    bool minus = *e == '-';
    if (*e == '+' || *e == '-') ++e;
    if (*e >= '0' && *e <= '9') {
      long shift = 0;
      for (; *e >= '0' && *e <= '9'; ++e)
        if (shift < 100000) shift = shift * 10 + (*e - '0');
      exponent += minus ? -shift : shift;
    }
  }
  if (exponent > 100000) exponent = 100000;
  if (exponent < -100000) exponent = -100000;
  *value = ldexp((double)mantissa, (int)exponent);
  return true;
}

// The C runtime writes and reads numbers with the decimal mark of the host's locale, which is
// not ours to change; the box always has a point.
char locale_decimal_mark() { return *localeconv()->decimal_point; }

void replace_first(char* text, char from, char to) {
  if (char* at = strchr(text, from)) *at = to;
}

// Length of the longest prefix that forms a decimal number: [sign] digits [. digits]
// (at least one digit) [e [sign] digits]; 0 when there is none.
size_t decimal_prefix(const char* text) {
  const char* at = text + (*text == '+' || *text == '-');
  size_t digits = 0;
  for (; *at >= '0' && *at <= '9'; ++at) ++digits;
  if (*at == '.')
    for (++at; *at >= '0' && *at <= '9'; ++at) ++digits;
  if (digits == 0) return 0;
  if (*at == 'e' || *at == 'E') {
    const char* e = at + 1;
    if (*e == '+' || *e == '-') ++e;
    if (*e >= '0' && *e <= '9') {
      while (*e >= '0' && *e <= '9') ++e;
      at = e;
    }
  }
  return (size_t)(at - text);
}

}  // namespace

long long centre_in_twips(long low, long high) { return ((long long)low + high) / 2 * 15; }

WideText input_box_expression(const WideText& prompt, const WideText& title,
                              const WideText& default_text, long long x, long long y) {
  Writer measure(nullptr);
  write_expression(measure, prompt, title, default_text, x, y);
  WideText expression;
  if (!expression.resize(measure.size())) return expression;
  Writer fill(expression.data());
  write_expression(fill, prompt, title, default_text, x, y);
  return expression;
}

double clamp_input_number(double value) {
  if (isnan(value)) return 0.0;
  if (value > kInputLimit) return kInputLimit;
  if (value < -kInputLimit) return -kInputLimit;
  return value;
}

void format_input_number(double value, char (&out)[kNumberTextUnits]) {
  // At most 15 integer digits, a sign, a point and six decimals: always fits. msvcrt's
  // _snprintf, as MinGW's snprintf would add some 20 KB to the library.
  _snprintf(out, kNumberTextUnits - 1, "%f", clamp_input_number(value));
  out[kNumberTextUnits - 1] = 0;
  replace_first(out, locale_decimal_mark(), '.');
  size_t n = strlen(out);
  if (!strchr(out, '.')) return;
  while (n > 0 && (out[n - 1] == '0' || out[n - 1] == '.')) {
    bool point = out[n - 1] == '.';
    out[--n] = 0;
    if (point) break;
  }
}

double parse_input_number(const char* text) {
  if (!text) return 0.0;
  while (is_c_space(*text)) ++text;
  bool negative = *text == '-';
  const char* body = text + (*text == '+' || *text == '-');
  double value;
  bool hex = body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
  if (starts_with_word(body, "inf")) {
    value = HUGE_VAL;
  } else if (starts_with_word(body, "nan")) {
    return 0.0;  // NaN counts as 0, whatever follows it
  } else if (!hex || !hex_number(body + 2, &value)) {
    // The decimal form. msvcrt's atof is handed only the prefix that strtod would read:
    // alone it would also take a 'd' exponent ("5d2" as 500). MinGW's own strtod would
    // add some 20 KB to the library.
    size_t length = decimal_prefix(text);
    Utf8Text number(text, length);
    if (number.empty()) return 0.0;
    replace_first(number.data(), '.', locale_decimal_mark());
    return clamp_input_number(atof(number.c_str()));
  }
  return clamp_input_number(negative ? -value : value);
}

}  // namespace tandrel
