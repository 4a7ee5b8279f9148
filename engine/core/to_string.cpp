#include "to_string.h"

#include <cmath>
#include <cstdio>

namespace enigma_user {

std::string toString(const char* text) { return text ? text : ""; }

std::string toString(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", number);
  return buffer;
}

std::string toString(double number) {
  char buffer[64];
  // Truncating a NaN or a value outside the 32-bit range is undefined, so those go
  // straight to "%g".
  if (number > -2147483649.0 && number < 2147483648.0) {
    long whole = static_cast<long>(static_cast<int>(number));
    if (static_cast<double>(whole) == number) {
      std::snprintf(buffer, sizeof buffer, "%ld", whole);
      return buffer;
    }
  }
  std::snprintf(buffer, sizeof buffer, "%g", number);
  return buffer;
}

std::string toString(const variant& value) {
  return value.is_string() ? value.sval : toString(value.rval);
}

std::string toString(const var& value) { return toString(static_cast<const variant&>(value)); }

}  // namespace enigma_user
