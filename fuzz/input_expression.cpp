// The InputBox expression: whatever the three texts hold, it is one call of five
// arguments with three closed literals and no line break in it.
#include "fuzz_input.h"
#include "input_rules.h"

namespace {

// UTF-16 units from the bytes up to a 0x00 0x00 pair, as the library gets them.
tandrel::WideText units(fuzz::Input& input, size_t* budget) {
  std::wstring out;
  while (*budget >= 2) {
    uint16_t unit = input.number<uint16_t>();
    *budget -= 2;
    if (!unit) break;
    out.push_back((wchar_t)unit);
  }
  return tandrel::WideText(out.data(), out.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const long long x = input.number<long long>();
  const long long y = input.number<long long>();
  size_t budget;
  input.rest(&budget);
  tandrel::WideText prompt = units(input, &budget);
  tandrel::WideText title = units(input, &budget);
  tandrel::WideText def = units(input, &budget);
  tandrel::WideText e = tandrel::input_box_expression(prompt, title, def, x, y);

  const wchar_t* s = e.c_str();
  const size_t n = e.size();
  FUZZ_CHECK(n >= 10 && wcsncmp(s, L"InputBox(\"", 10) == 0 && s[n - 1] == L')');
  // Outside the literals only the separators and the two numbers; inside, every quote
  // doubled. Walking the text: three literals, each followed by ", " (or a " + vb... + "
  // joint that opens the next piece of the same literal).
  size_t quotes = 0, commas = 0;
  bool inside = false;
  for (size_t i = 9; i < n; ++i) {
    FUZZ_CHECK(s[i] != L'\r' && s[i] != L'\n');
    if (s[i] == L'"') {
      if (inside && i + 1 < n && s[i + 1] == L'"') {
        ++i;
        continue;
      }
      inside = !inside;
      ++quotes;
    } else if (!inside && s[i] == L',') {
      ++commas;
    }
  }
  FUZZ_CHECK(!inside && quotes % 2 == 0 && quotes >= 6);
  FUZZ_CHECK(commas == 4);
  // The expression grows by at most 16 units per unit of text (a lone CR or LF).
  FUZZ_CHECK(n <= 64 + 16 * (prompt.size() + title.size() + def.size()));
  FUZZ_CHECK(tandrel::centre_in_twips((int32_t)x, (int32_t)y) % 15 == 0);
  return 0;
}
