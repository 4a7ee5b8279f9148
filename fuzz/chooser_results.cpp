// The choosers' results: the multi-file answer joined within the name buffer whatever the
// dialog left in it, a folder with one trailing backslash, any real as a colour.
#include <cmath>

#include "chooser_rules.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const uint16_t offset = input.number<uint16_t>();
  const double color = input.number<double>();
  static wchar_t buffer[tandrel::kNameUnits];
  size_t left;
  const uint8_t* rest = input.rest(&left);
  // The buffer as the dialog leaves it: the bytes as units (few distinct ones, so that
  // NULs and backslashes come often), the rest as an earlier call left it.
  for (size_t i = 0; i < left && i < tandrel::kNameUnits; ++i) {
    const uint8_t b = rest[i];
    buffer[i] = b < 64    ? L'\0'
                : b < 96  ? L'\\'
                : b < 128 ? (wchar_t)(b - 32)
                          : (wchar_t)(0x100 + b);
  }
  tandrel::WideText joined = tandrel::join_chosen_files(buffer, offset % (tandrel::kNameUnits + 8));
  FUZZ_CHECK(joined.size() < tandrel::kNameUnits);
  const wchar_t* s = joined.c_str();
  FUZZ_CHECK(s[joined.size()] == 0);
  if (joined.size()) FUZZ_CHECK(s[joined.size() - 1] != L'\n');

  buffer[tandrel::kNameUnits - 1] = 0;
  tandrel::WideText folder = tandrel::with_trailing_backslash(buffer);
  const size_t n = wcslen(buffer);
  if (n == 0)
    FUZZ_CHECK(folder.empty());
  else
    FUZZ_CHECK(folder.c_str()[folder.size() - 1] == L'\\' && folder.size() - n <= 1);

  const uint32_t rgb = tandrel::color_from_real(color);
  if (std::isnan(color))
    FUZZ_CHECK(rgb == 0);
  else if (color >= 0 && color < 2147483647.0)
    FUZZ_CHECK(rgb == (uint32_t)color);
  return 0;
}
