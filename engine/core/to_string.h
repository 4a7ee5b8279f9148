// The engine's text forms of values.
#ifndef TANDREL_ENGINE_CORE_TO_STRING_H
#define TANDREL_ENGINE_CORE_TO_STRING_H

#include <string>

#include "values.h"

namespace enigma_user {

// A C text unchanged (a null pointer gives the empty text).
std::string toString(const char* text);
// Decimal, as "%d" writes it.
std::string toString(int number);
// A real: in decimal when it is a whole number within the 32-bit range, else as "%g".
std::string toString(double number);
// A text value is its text; a real value is written as toString(double) writes it.
std::string toString(const variant& value);
std::string toString(const var& value);

}  // namespace enigma_user

#endif
