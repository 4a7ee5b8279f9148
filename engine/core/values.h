// The engine's value types.
//
// A `variant` is one value: a real, a text and a type tag telling which of the two is the
// value. A `var` is a `variant` with an array part behind it (index 0 is the variant
// itself). Storing a number sets the real and the tag ty_real; storing a text sets the
// text and the tag ty_string; the part not assigned keeps what it held.
#ifndef TANDREL_ENGINE_CORE_VALUES_H
#define TANDREL_ENGINE_CORE_VALUES_H

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace enigma {

enum ValueType : int { ty_real = 0, ty_string = 1 };

template <typename T>
using IfNumber = std::enable_if_t<std::is_arithmetic_v<T>, int>;

}  // namespace enigma

struct variant {
  double rval = 0.0;
  std::string sval;
  int type = enigma::ty_real;

  variant() = default;
  template <typename T, enigma::IfNumber<T> = 0>
  variant(T real) : rval(static_cast<double>(real)) {}
  variant(const char* text) : sval(text ? text : ""), type(enigma::ty_string) {}
  variant(std::string text) : sval(std::move(text)), type(enigma::ty_string) {}

  template <typename T, enigma::IfNumber<T> = 0>
  variant& operator=(T real) {
    rval = static_cast<double>(real);
    type = enigma::ty_real;
    return *this;
  }
  variant& operator=(const char* text);
  variant& operator=(std::string text);
  variant& operator+=(double real) { return *this = rval + real; }
  variant& operator-=(double real) { return *this = rval - real; }

  bool is_real() const { return type != enigma::ty_string; }
  bool is_string() const { return type == enigma::ty_string; }
};

// Same kind and equal value: a real compares by its real, a text by its text.
bool operator==(const variant& a, const variant& b);
inline bool operator!=(const variant& a, const variant& b) { return !(a == b); }
inline bool operator==(const variant& a, const char* b) {
  return a.is_string() && a.sval == (b ? b : "");
}
inline bool operator==(const variant& a, const std::string& b) {
  return a.is_string() && a.sval == b;
}
inline bool operator!=(const variant& a, const char* b) { return !(a == b); }
inline bool operator!=(const variant& a, const std::string& b) { return !(a == b); }
template <typename T, enigma::IfNumber<T> = 0>
bool operator==(const variant& a, T b) {
  return a.is_real() && a.rval == static_cast<double>(b);
}
template <typename T, enigma::IfNumber<T> = 0>
bool operator!=(const variant& a, T b) {
  return !(a == b);
}

class var : public variant {
 public:
  var() = default;
  var(const variant& value) : variant(value) {}
  var(variant&& value) : variant(std::move(value)) {}
  template <typename T, enigma::IfNumber<T> = 0>
  var(T real) : variant(real) {}
  var(const char* text) : variant(text) {}
  var(std::string text) : variant(std::move(text)) {}

  using variant::operator=;
  var& operator=(const variant& value) {
    variant::operator=(value);
    return *this;
  }

  // The array part: element 0 is the single value itself; reading past the end gives an
  // empty value, writing past it grows the array.
  variant& operator[](std::size_t index);
  variant operator[](std::size_t index) const;
  std::size_t array_length() const { return rest_.size() + 1; }

 private:
  std::vector<variant> rest_;  // elements 1, 2, ...
};

#endif
