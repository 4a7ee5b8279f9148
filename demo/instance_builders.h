// Making instances of the game's objects.
#ifndef TANDREL_DEMO_INSTANCE_BUILDERS_H
#define TANDREL_DEMO_INSTANCE_BUILDERS_H

#include "instance.h"
#include "values.h"

namespace enigma {
// Replaces instance `inst` by a new instance of `object_index` under the same id.
void instance_change_inst(int object_index, bool perform_events, object_graphics* inst);
}  // namespace enigma

namespace enigma_user {
// The new instance's id, or -1 for an object index that names no object.
variant instance_create(int x, int y, int object_index);
// These two work on the current instance.
void instance_change(int object_index, bool perform_events);
void instance_copy(bool perform_events);
}  // namespace enigma_user

#endif
