// The choosers' text rules, kept apart from the dialogs so that tests can call them:
// the file filter, the initial file name, the multi-file result, the folder result and
// the colour argument.
#ifndef TANDREL_CHOOSER_RULES_H
#define TANDREL_CHOOSER_RULES_H

#include <stddef.h>
#include <stdint.h>

#include "text.h"

namespace tandrel {

// The filter with its two appended bars must fit in this many UTF-16 units.
constexpr size_t kFilterUnits = 511;
// The file dialog's name buffer: the initial name in, the chosen name or names out.
constexpr size_t kNameUnits = 4096;

// "Desc|*.a|Desc|*.b" -> "Desc\0*.a\0Desc\0*.b\0\0": two bars appended, converted to UTF-16,
// every bar a NUL. Writes into out (kFilterUnits + 1 units, zero-filled beyond the text);
// false, with out all zero, when the converted text does not fit in kFilterUnits.
bool convert_filter(const char* filter, wchar_t (&out)[kFilterUnits + 1]);

// The initial name without its trailing backslashes and slashes, converted to UTF-16, into
// the name buffer; false, with out all zero, when it is longer than kNameUnits - 1 units.
bool convert_initial_name(const char* name, wchar_t (&out)[kNameUnits]);

// The multi-file dialog's answer ("folder\0name\0name\0\0", or one full path for a single
// file) as full paths joined by line feeds. file_offset is where the dialog says the first
// name starts: just after the folder's NUL for several files, inside the path for one (what
// follows a single path is then left over from the initial name and is not read).
// A name is joined to its folder with one backslash unless the folder already ends in one
// (a drive root); nothing else in the paths is touched, so network paths keep their leading
// pair. When the joined text has kNameUnits - 2 units or more it is cut to its first
// kNameUnits - 1 units and back to just before the last line feed in them, so that the last
// path is dropped. The buffer is read no further than kNameUnits units.
WideText join_chosen_files(const wchar_t (&buffer)[kNameUnits], size_t file_offset);

// A folder path with one backslash appended unless it ends in one; empty stays empty.
WideText with_trailing_backslash(const wchar_t* path);

// The colour argument truncated toward zero; NaN gives 0 (black), values beyond the 32-bit
// range the nearest limit. The low 32 bits then travel as the dialog's colour.
uint32_t color_from_real(double color);

}  // namespace tandrel

#endif
