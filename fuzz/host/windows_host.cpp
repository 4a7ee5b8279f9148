/*
 * Converts between UTF-8 and UTF-16 one code point at a time, in both directions. Each direction
 * counts every unit or byte it would write, so a call with output size 0 measures and a second
 * call with a buffer that large fills it. A result of 0 means unsupported arguments, empty input
 * or a buffer that was too small.
 */
#include "windows.h"

namespace {

// Appends one unit when there is room (out_units 0 only measures); counts it either way.
struct Sink {
  wchar_t* out;
  int room;
  int count = 0;
  bool overflow = false;
  void put(unsigned unit) {
    // Once the buffer is full, units are still counted but no longer stored, and `overflow` turns
    // the final result into 0.
    if (room) {
      if (count < room)
        out[count] = (wchar_t)unit;
      else
        overflow = true;
    }
    ++count;
  }
};

}  // namespace

int MultiByteToWideChar(unsigned code_page, unsigned long flags, const char* utf8, int bytes,
                        wchar_t* out, int out_units) {
  if (code_page != CP_UTF8 || flags || !utf8 || bytes < 0) return 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
  Sink sink{out, out_units};
  for (int i = 0; i < bytes;) {
    unsigned c = s[i];
    if (c < 0x80) {
      sink.put(c);
      ++i;
      continue;
    }
    // Continuation bytes, 0xC0, 0xC1 and anything above 0xF4 cannot start a sequence; they get 0
    // and become one U+FFFD each.
    int need = c >= 0xC2 && c <= 0xDF   ? 1
               : c >= 0xE0 && c <= 0xEF ? 2
               : c >= 0xF0 && c <= 0xF4 ? 3
                                        : 0;
    unsigned code = need == 1 ? c & 0x1F : need == 2 ? c & 0x0F : c & 0x07;
    int taken = 1;
    bool good = need > 0;
    for (int k = 0; good && k < need; ++k) {
      if (i + taken >= bytes) {
        good = false;
        break;
      }
      unsigned next = s[i + taken];
      // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
      unsigned low = 0x80, high = 0xBF;
      if (k == 0 && c == 0xE0) low = 0xA0;
      if (k == 0 && c == 0xED) high = 0x9F;
      if (k == 0 && c == 0xF0) low = 0x90;
      if (k == 0 && c == 0xF4) high = 0x8F;
      // The offending byte is not counted in `taken`, so decoding resumes at it: E2 82 41 gives
      // U+FFFD and then "A".
      if (next < low || next > high) {
        good = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
      ++taken;
    }
    if (!good) {
      sink.put(0xFFFD);  // one replacement for the maximal bad subpart
      i += taken;
      continue;
    }
    // Values past 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits into D83D
    // and DE00.
    if (code >= 0x10000) {
      sink.put(0xD800 + ((code - 0x10000) >> 10));
      sink.put(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      sink.put(code);
    }
    i += taken;
  }
  return sink.overflow ? 0 : sink.count;
}

int WideCharToMultiByte(unsigned code_page, unsigned long flags, const wchar_t* utf16, int units,
                        char* out, int out_bytes, const char*, int*) {
  if (code_page != CP_UTF8 || flags || !utf16 || units < 0) return 0;
  int count = 0;
  bool overflow = false;
  auto put = [&](unsigned byte) {
    if (out_bytes) {
      if (count < out_bytes)
        out[count] = (char)byte;
      else
        overflow = true;
    }
    ++count;
  };
  for (int i = 0; i < units; ++i) {
    // wchar_t can be wider than 16 bits on the host; only the low 16 count as the unit.
    unsigned code = (unsigned)utf16[i] & 0xFFFF;
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units &&
        ((unsigned)utf16[i + 1] & 0xFFFF) >= 0xDC00 &&
        ((unsigned)utf16[i + 1] & 0xFFFF) <= 0xDFFF) {
      // The increment also consumes the low surrogate. D83D DE00 gives U+1F600 again, written
      // below as F0 9F 98 80.
      code = 0x10000 + ((code - 0xD800) << 10) + (((unsigned)utf16[++i] & 0xFFFF) - 0xDC00);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      // The lead byte holds the top bits and each further byte six more: U+00E9 becomes C3 A9.
      put(0xC0 | (code >> 6));
      put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      put(0xE0 | (code >> 12));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | (code >> 18));
      put(0x80 | ((code >> 12) & 0x3F));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }
  return overflow ? 0 : count;
}
