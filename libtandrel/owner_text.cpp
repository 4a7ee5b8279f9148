#include "owner_text.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>

namespace tandrel {

intptr_t parse_owner_text(const char* text) {
  if (!text) return 0;
  // Read wide and clamped here, so that the range does not depend on the size of long.
  long long value = strtoll(text, nullptr, 10);
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return (intptr_t)value;
}

void format_owner_text(intptr_t owner, char (&out)[21]) {
  unsigned long long value = (unsigned long long)(long long)owner;
  char digits[21];
  int count = 0;
  do {
    digits[count++] = (char)('0' + value % 10);
    value /= 10;
  } while (value);
  for (int i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  out[count] = 0;
}

}  // namespace tandrel
