// Calls into dynamic libraries at run time, by library path and export name.
//
// external_define loads the library (every time: the system counts one more reference),
// resolves the export and stores a call description under a new id; external_call calls
// it. Failures print one message on the standard output, without a line break:
//   "Defining DLL failed."                     the call description was refused
//   "Cannot load library \"<path>\""          the library did not load
//   "No such function<name>"                   the export is missing
//   "Unknown external function called"         external_call with an id that names nothing
// Definitions are never removed and ids are never reused. Not safe for concurrent use.
#ifndef TANDREL_ENGINE_CORE_LIBRARY_CALLS_H
#define TANDREL_ENGINE_CORE_LIBRARY_CALLS_H

#include <string>

#include "values.h"

namespace enigma_user {

// Calling conventions: 1 is the standard-call convention, every other value the C one.
constexpr int dll_cdecl = 0;
constexpr int dll_stdcall = 1;

// Result kind and argument kinds: true for a text (a pointer to NUL-terminated bytes), false
// for a real (a double). Counts above 16 count as 16. Returns the new id, or -1.
int external_define(const std::string& library, const std::string& name, int convention,
                    bool text_result, int argument_count, bool t1 = false, bool t2 = false,
                    bool t3 = false, bool t4 = false, bool t5 = false, bool t6 = false,
                    bool t7 = false, bool t8 = false, bool t9 = false, bool t10 = false,
                    bool t11 = false, bool t12 = false, bool t13 = false, bool t14 = false,
                    bool t15 = false, bool t16 = false);

// Passes the defined count of arguments (texts by their text part, reals by their real
// part) and returns the result: a text result copied at once (tag ty_string), a real one as
// the real (tag ty_real). An unknown id gives an empty real value.
variant external_call(int id, variant a1 = variant(), variant a2 = variant(),
                      variant a3 = variant(), variant a4 = variant(), variant a5 = variant(),
                      variant a6 = variant(), variant a7 = variant(), variant a8 = variant(),
                      variant a9 = variant(), variant a10 = variant(), variant a11 = variant(),
                      variant a12 = variant(), variant a13 = variant(), variant a14 = variant(),
                      variant a15 = variant(), variant a16 = variant());

}  // namespace enigma_user

#endif
