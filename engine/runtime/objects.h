// The object table: what every new instance of an object starts from.
#ifndef TANDREL_ENGINE_RUNTIME_OBJECTS_H
#define TANDREL_ENGINE_RUNTIME_OBJECTS_H

#include <vector>

namespace enigma {

// One object as the game declares it.
struct ObjectRecord {
  int sprite;
  bool solid, visible;
  double depth;
  bool persistent;
  double mask, parent;
  int id;
};

// Filed by object index (`objectdata_load`); null where no object is.
extern std::vector<ObjectRecord*> objectdata;
void objectdata_load();

}  // namespace enigma

#endif
