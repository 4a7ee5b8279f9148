/*
 * Assignments replace the value and its tag together, and array index n above 0 lives at rest_[n -
 * 1].
 */
#include "values.h"

variant& variant::operator=(const char* text) {
  sval = text ? text : "";
  type = enigma::ty_string;
  return *this;
}

variant& variant::operator=(std::string text) {
  sval = std::move(text);
  type = enigma::ty_string;
  return *this;
}

bool operator==(const variant& a, const variant& b) {
  if (a.type != b.type) return false;
  return a.is_string() ? a.sval == b.sval : a.rval == b.rval;
}

// On a fresh var, index 5 resizes rest_ to 5, making array_length() 6; growing can invalidate
// element references handed out earlier.
variant& var::operator[](std::size_t index) {
  if (index == 0) return *this;
  if (index > rest_.size()) rest_.resize(index);
  return rest_[index - 1];
}

variant var::operator[](std::size_t index) const {
  if (index == 0) return *this;
  if (index > rest_.size()) return variant();
  return rest_[index - 1];
}
