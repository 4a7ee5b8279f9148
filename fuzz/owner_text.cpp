// The owner text: any bytes read as a handle within the 32-bit range, and every handle
// written so that reading it back gives the same value.
#include <limits.h>

#include "fuzz_input.h"
#include "owner_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const std::string text = input.text();
  const intptr_t owner = tandrel::parse_owner_text(text.c_str());
  FUZZ_CHECK(owner >= INT32_MIN && owner <= INT32_MAX);

  char written[21];
  tandrel::format_owner_text(owner, written);
  const size_t length = strlen(written);
  FUZZ_CHECK(length >= 1 && length <= 20);
  if (owner >= 0)
    FUZZ_CHECK(tandrel::parse_owner_text(written) == owner);
  else
    FUZZ_CHECK(length == 20);  // widened with its sign

  // Any handle value, as the 64-bit build may hold it.
  const intptr_t any = input.number<intptr_t>();
  tandrel::format_owner_text(any, written);
  FUZZ_CHECK(strtoull(written, nullptr, 10) == (unsigned long long)(long long)any);
  return 0;
}
