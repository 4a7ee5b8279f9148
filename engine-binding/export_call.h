// The binding's one way into the library: define the export anew, call it, pass the
// result on. Nothing is cached and neither the id nor the result is tested.
#ifndef TANDREL_ENGINE_BINDING_EXPORT_CALL_H
#define TANDREL_ENGINE_BINDING_EXPORT_CALL_H

#include <initializer_list>
#include <string>

#include "values.h"

namespace tandrel_binding {

enum class ResultKind { kReal, kText };

// Arguments go in order; a text argument (tag ty_string) is passed as a text, every other
// as a real. At most 16 are passed.
variant call_export(const std::string& library, const std::string& name, ResultKind result,
                    std::initializer_list<variant> arguments);

// A real result as an integer: truncated toward zero, NaN as 0, beyond the 32-bit range
// the nearest limit.
int truncate_to_int(double real);

}  // namespace tandrel_binding

#endif
