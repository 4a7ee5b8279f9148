// The input boxes' numbers: every default written within the range and read back as the
// clamped value (to the six decimals written); every answer read as a number in range.
#include <cmath>

#include "fuzz_input.h"
#include "input_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const double value = input.number<double>();
  const std::string answer = input.text();

  char written[tandrel::kNumberTextUnits];
  tandrel::format_input_number(value, written);
  const size_t length = strlen(written);
  FUZZ_CHECK(length >= 1 && length < tandrel::kNumberTextUnits);
  FUZZ_CHECK(written[length - 1] != '.');
  if (strchr(written, '.')) FUZZ_CHECK(written[length - 1] != '0');
  const double clamped = tandrel::clamp_input_number(value);
  const double back = tandrel::parse_input_number(written);
  FUZZ_CHECK(std::fabs(back - clamped) <= 5e-7 * (1 + std::fabs(clamped)));

  const double read = tandrel::parse_input_number(answer.c_str());
  FUZZ_CHECK(!std::isnan(read));
  FUZZ_CHECK(read >= -tandrel::kInputLimit && read <= tandrel::kInputLimit);
  FUZZ_CHECK(tandrel::parse_input_number(nullptr) == 0.0);
  return 0;
}
