// The owner window travels as its handle written in decimal.
#ifndef TANDREL_OWNER_TEXT_H
#define TANDREL_OWNER_TEXT_H

#include <stddef.h>
#include <stdint.h>

namespace tandrel {

// Reads the handle as strtol does in base 10: leading white space, an optional sign, the
// digits up to the first other character; out of range clamps to the 32-bit limits, no
// digits (or a null pointer) gives 0.
intptr_t parse_owner_text(const char* text);

// Writes the handle as an unsigned 64-bit decimal, widening it with its sign first, so a
// negative handle comes back as a 20-digit number. out must hold 21 bytes.
void format_owner_text(intptr_t owner, char (&out)[21]);

}  // namespace tandrel

#endif
