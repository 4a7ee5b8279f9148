#include "text.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace tandrel {

template <class Unit>
Text<Unit>& Text<Unit>::operator=(Text&& other) noexcept {
  if (this != &other) {
    free(data_);
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
  }
  return *this;
}

template <class Unit>
Text<Unit>::~Text() {
  free(data_);
}

template <class Unit>
bool Text<Unit>::resize(size_t count) {
  free(data_);
  data_ = nullptr;
  size_ = 0;
  if (count >= ((size_t)-1) / sizeof(Unit) - 1) return false;
  data_ = static_cast<Unit*>(calloc(count + 1, sizeof(Unit)));
  if (!data_) return false;
  size_ = count;
  return true;
}

template <class Unit>
void Text<Unit>::assign(const Unit* units, size_t count) {
  Unit* copy = nullptr;
  if (count < ((size_t)-1) / sizeof(Unit) - 1)
    copy = static_cast<Unit*>(malloc((count + 1) * sizeof(Unit)));
  if (copy) {
    if (count) memcpy(copy, units, count * sizeof(Unit));
    copy[count] = 0;
  }
  free(data_);
  data_ = copy;
  size_ = copy ? count : 0;
}

template <class Unit>
const Unit* Text<Unit>::c_str() const {
  static const Unit empty[1] = {0};
  return data_ ? data_ : empty;
}

template class Text<char>;
template class Text<wchar_t>;

size_t length_of(const char* text) { return text ? strlen(text) : 0; }
size_t length_of(const wchar_t* text) { return text ? wcslen(text) : 0; }

WideText widen(const char* utf8, size_t count) {
  WideText wide;
  if (!utf8 || count == 0 || count > INT_MAX) return wide;
  int units = MultiByteToWideChar(CP_UTF8, 0, utf8, (int)count, nullptr, 0);
  if (units <= 0 || !wide.resize((size_t)units)) return WideText();
  MultiByteToWideChar(CP_UTF8, 0, utf8, (int)count, wide.data(), units);
  return wide;
}

WideText widen(const char* utf8) { return widen(utf8, length_of(utf8)); }

Utf8Text narrow(const wchar_t* utf16, size_t count) {
  Utf8Text utf8;
  if (!utf16 || count == 0 || count > INT_MAX / 3) return utf8;
  int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16, (int)count, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0 || !utf8.resize((size_t)bytes)) return Utf8Text();
  WideCharToMultiByte(CP_UTF8, 0, utf16, (int)count, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

Utf8Text narrow(const wchar_t* utf16) { return narrow(utf16, length_of(utf16)); }

const char* keep_utf8(Utf8Text& buffer, const WideText& result) {
  buffer = narrow(result.c_str(), result.size());
  return buffer.c_str();
}

}  // namespace tandrel
