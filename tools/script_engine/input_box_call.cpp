#include "input_box_call.h"

namespace script_engine {
namespace {

class Reader {
 public:
  explicit Reader(const std::wstring& text) : text_(text) {}

  bool take(const wchar_t* word) {
    size_t n = std::char_traits<wchar_t>::length(word);
    if (text_.compare(at_, n, word) != 0) return false;
    at_ += n;
    return true;
  }

  // "..." with "" for a quote; a line break cannot stand inside a literal.
  bool literal(std::wstring* out) {
    if (!take(L"\"")) return false;
    for (;;) {
      if (at_ >= text_.size()) return false;
      wchar_t c = text_[at_++];
      if (c == L'\r' || c == L'\n') return false;
      if (c != L'"') {
        out->push_back(c);
      } else if (at_ < text_.size() && text_[at_] == L'"') {
        out->push_back(L'"');
        ++at_;
      } else {
        return true;
      }
    }
  }

  bool text(std::wstring* out) {
    if (!literal(out)) return false;
    for (;;) {
      if (take(L" + vbNewLine + "))
        out->append(L"\r\n");
      else if (take(L" + vbCr + "))
        out->push_back(L'\r');
      else if (take(L" + vbLf + "))
        out->push_back(L'\n');
      else
        break;
      if (!literal(out)) return false;
    }
    return true;
  }

  bool integer(long long* out) {
    bool negative = take(L"-");
    size_t digits = 0;
    long long value = 0;
    while (at_ < text_.size() && text_[at_] >= L'0' && text_[at_] <= L'9') {
      if (++digits > 15) return false;
      value = value * 10 + (text_[at_++] - L'0');
    }
    *out = negative ? -value : value;
    return digits > 0;
  }

  bool at_end() const { return at_ == text_.size(); }

 private:
  const std::wstring& text_;
  size_t at_ = 0;
};

}  // namespace

bool parse_input_box_call(const std::wstring& expression, InputBoxCall* call) {
  Reader r(expression);
  return r.take(L"InputBox(") && r.text(&call->prompt) && r.take(L", ") && r.text(&call->title) &&
         r.take(L", ") && r.text(&call->default_text) && r.take(L", ") && r.integer(&call->x) &&
         r.take(L", ") && r.integer(&call->y) && r.take(L")") && r.at_end();
}

}  // namespace script_engine
