#include "export_call.h"

#include <array>
#include <climits>
#include <cmath>

#include "library_calls.h"

namespace tandrel_binding {

variant call_export(const std::string& library, const std::string& name, ResultKind result,
                    std::initializer_list<variant> arguments) {
  std::array<variant, 16> values;  // all real 0.0, empty text, tag real
  std::array<bool, 16> text{};
  int count = 0;
  for (const variant& argument : arguments) {
    if (count == 16) break;
    values[count] = argument;
    text[count] = argument.is_string();
    ++count;
  }
  const int id = enigma_user::external_define(
      library, name, enigma_user::dll_cdecl, result == ResultKind::kText, count, text[0], text[1],
      text[2], text[3], text[4], text[5], text[6], text[7], text[8], text[9], text[10], text[11],
      text[12], text[13], text[14], text[15]);
  return enigma_user::external_call(
      id, values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
      values[8], values[9], values[10], values[11], values[12], values[13], values[14], values[15]);
}

int truncate_to_int(double real) {
  if (std::isnan(real)) return 0;
  if (real >= 2147483647.0) return INT_MAX;
  if (real <= -2147483648.0) return INT_MIN;
  return static_cast<int>(real);
}

}  // namespace tandrel_binding
