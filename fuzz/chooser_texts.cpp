// The file dialog's filter and initial name: whatever the text, the buffers stay within
// their sizes, hold what fits and are all zero for what does not.
#include <wchar.h>

#include "chooser_rules.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const std::string filter = input.text();
  const std::string name = input.text();

  wchar_t pairs[tandrel::kFilterUnits + 1];
  if (tandrel::convert_filter(filter.c_str(), pairs)) {
    // Ends in the double NUL, and no bar survives.
    size_t end = 0;
    while (end + 1 < tandrel::kFilterUnits + 1 && (pairs[end] || pairs[end + 1])) {
      FUZZ_CHECK(pairs[end] != L'|');
      ++end;
    }
    FUZZ_CHECK(end + 1 < tandrel::kFilterUnits + 1);
  } else {
    FUZZ_CHECK(filter.size() > tandrel::kFilterUnits - 2);
    for (wchar_t unit : pairs) FUZZ_CHECK(unit == 0);
  }

  static wchar_t initial[tandrel::kNameUnits];
  if (tandrel::convert_initial_name(name.c_str(), initial)) {
    const size_t n = wcslen(initial);
    FUZZ_CHECK(n < tandrel::kNameUnits);
    if (n) FUZZ_CHECK(initial[n - 1] != L'\\' && initial[n - 1] != L'/');
  } else {
    for (wchar_t unit : initial) FUZZ_CHECK(unit == 0);
  }
  return 0;
}
