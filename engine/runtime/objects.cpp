/*
 * Points objectdata at the records in objs, whose ids must be below object_idmax.
 */
#include "objects.h"

#include "game_data.h"

namespace enigma {

std::vector<ObjectRecord*> objectdata;

void objectdata_load() {
  objectdata.assign(object_idmax, nullptr);
  for (int i = 0; i < objectcount; ++i) objectdata[objs[i].id] = &objs[i];
}

}  // namespace enigma
