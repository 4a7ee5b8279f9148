// Owned text buffers and the UTF-8 / UTF-16 conversion every entry point goes through.
//
// The library keeps clear of libstdc++ containers (they would triple the DLL's size), so
// texts live in a small malloc-backed buffer that is always NUL-terminated.
#ifndef TANDREL_TEXT_H
#define TANDREL_TEXT_H

#include <stddef.h>

namespace tandrel {

template <class Unit>
class Text {
 public:
  Text() = default;
  Text(const Unit* units, size_t count) { assign(units, count); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  Text(Text&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  Text& operator=(Text&& other) noexcept;
  ~Text();

  // Replaces the content with count units (no terminator needed in the source).
  void assign(const Unit* units, size_t count);
  // Makes room for count units plus the terminator, all zero; returns false when out of
  // memory, leaving the text empty.
  bool resize(size_t count);

  const Unit* c_str() const;  // never null
  Unit* data() { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  Unit* data_ = nullptr;
  size_t size_ = 0;
};

using WideText = Text<wchar_t>;
using Utf8Text = Text<char>;

// Length of a NUL-terminated text; a null pointer counts as the empty text.
size_t length_of(const char* text);
size_t length_of(const wchar_t* text);

// UTF-8 to UTF-16 as MultiByteToWideChar with CP_UTF8 converts it: invalid sequences
// become U+FFFD. A null pointer gives the empty text.
WideText widen(const char* utf8);
WideText widen(const char* utf8, size_t count);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
Utf8Text narrow(const wchar_t* utf16, size_t count);
Utf8Text narrow(const wchar_t* utf16);
// Puts the UTF-8 form of a wide result into an export's own result buffer and returns it,
// valid until that export is called again.
const char* keep_utf8(Utf8Text& buffer, const WideText& result);

}  // namespace tandrel

#endif
