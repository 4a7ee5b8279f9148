// A host stand-in for the two Win32 text conversions the library's text helpers call, so
// that the plain rules build natively for fuzzing. Only CP_UTF8 with no flags is known:
// invalid UTF-8 becomes U+FFFD per maximal bad subpart, as Windows converts it, and
// unpaired surrogates become U+FFFD on the way back. Units are UTF-16 held in wchar_t.
#ifndef TANDREL_FUZZ_HOST_WINDOWS_H
#define TANDREL_FUZZ_HOST_WINDOWS_H

#include <stddef.h>
#include <wchar.h>  // the real header brings the wide string functions along

#define CP_UTF8 65001

int MultiByteToWideChar(unsigned code_page, unsigned long flags, const char* utf8, int bytes,
                        wchar_t* out, int out_units);
int WideCharToMultiByte(unsigned code_page, unsigned long flags, const wchar_t* utf16, int units,
                        char* out, int out_bytes, const char* default_char, int* used_default);

#endif
