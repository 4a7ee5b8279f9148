// UTF-8 (the engine's texts) to and from UTF-16 (Windows' texts).
#ifndef TANDREL_ENGINE_CORE_TEXT_CONVERSION_H
#define TANDREL_ENGINE_CORE_TEXT_CONVERSION_H

#include <string>

// Invalid UTF-8 sequences become U+FFFD; the text may hold NULs, which are kept.
std::wstring widen(const std::string& utf8);
// Unpaired surrogates become U+FFFD.
std::string shorten(const std::wstring& utf16);

#endif
