// The input box's plain rules: the InputBox expression, the default text of a number and
// the reading of a number from the box's answer.
#ifndef TANDREL_INPUT_RULES_H
#define TANDREL_INPUT_RULES_H

#include <stddef.h>

#include "text.h"

namespace tandrel {

// Numbers go in and come out within this range, with a decimal point in every locale.
constexpr double kInputLimit = 999999999999999.0;

// One coordinate of the owner's centre in twips, 15 to a pixel; the halving is truncated
// toward zero.
long long centre_in_twips(long low, long high);

// InputBox("prompt", "title", "default", x, y) with every double quote of a text doubled,
// then every CR LF of the whole expression replaced by " + vbNewLine + ", and every lone
// CR or LF by " + vbCr + " or " + vbLf + " (a literal cannot hold a line break). Empty
// when out of memory.
WideText input_box_expression(const WideText& prompt, const WideText& title,
                              const WideText& default_text, long long x, long long y);

// The value clamped to +-kInputLimit; NaN counts as 0.
double clamp_input_number(double value);

// The number's default text: clamped, written with "%f", then trailing zeros and a
// trailing point dropped while the text has a point (12.5 -> "12.5", 100 -> "100").
// out must hold kNumberTextUnits characters.
constexpr size_t kNumberTextUnits = 32;
void format_input_number(double value, char (&out)[kNumberTextUnits]);

// The answer read as C99 strtod reads it (white space skipped, then the longest prefix
// that forms a decimal or hexadecimal number, an infinity or a NaN; 0 when there is none),
// then clamped (NaN gives 0). A null text counts as empty.
double parse_input_number(const char* text);

}  // namespace tandrel

#endif
