// The engine's text forms: a whole real within the 32-bit range in decimal, anything else
// as "%g"; an integer as "%d".
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"
#include "to_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  // The order of these reads fixes the input layout: the real, the integer, then text up to a NUL.
  // Short inputs read as zeros and empty text.
  const double real = input.number<double>();
  const int integer = input.number<int>();
  const std::string text = input.text();

  const std::string written = enigma_user::toString(real);
  FUZZ_CHECK(!written.empty() && written.size() < 64);
  // 3.0 must come out in plain digits, while 4e9, though whole, is past the range and must match
  // "%g". NaN and the infinities take that branch too.
  if (std::isfinite(real) && real == std::trunc(real) && real >= -2147483648.0 &&
      real <= 2147483647.0) {
    FUZZ_CHECK(std::strtod(written.c_str(), nullptr) == real);
    FUZZ_CHECK(written.find_first_not_of("-0123456789") == std::string::npos);
  } else {
    char g[64];
    std::snprintf(g, sizeof g, "%g", real);
    FUZZ_CHECK(written == g);
  }
  FUZZ_CHECK(enigma_user::toString(integer) == std::to_string(integer));
  // `text` holds no NUL, so passing it as a C string loses nothing.
  FUZZ_CHECK(enigma_user::toString(text.c_str()) == text);
  FUZZ_CHECK(enigma_user::toString(static_cast<const char*>(nullptr)).empty());

  variant value;
  value = text;
  FUZZ_CHECK(enigma_user::toString(value) == text);
  return 0;
}
