// Helpers that cut a fuzzer's bytes into the arguments of a function under test.
#ifndef TANDREL_FUZZ_FUZZ_INPUT_H
#define TANDREL_FUZZ_FUZZ_INPUT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // The next bytes up to a NUL (or the end), the NUL consumed.
  std::string text() {
    size_t n = 0;
    while (n < size_ && data_[n]) ++n;
    std::string out(reinterpret_cast<const char*>(data_), n);
    skip(n < size_ ? n + 1 : n);
    return out;
  }
  // The next sizeof(T) bytes as a T (zero-filled past the end).
  template <class T>
  T number() {
    T value{};
    size_t n = size_ < sizeof value ? size_ : sizeof value;
    if (n) memcpy(&value, data_, n);
    skip(n);
    return value;
  }
  // Everything left.
  const uint8_t* rest(size_t* size) const {
    *size = size_;
    return data_;
  }

 private:
  void skip(size_t n) {
    data_ += n;
    size_ -= n;
  }
  const uint8_t* data_;
  size_t size_;
};

}  // namespace fuzz

// Checks a property; a failure aborts, which the fuzzer reports with the input.
#define FUZZ_CHECK(condition)           \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)

#endif
