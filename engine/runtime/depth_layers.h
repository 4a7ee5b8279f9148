// Depth layers: the instances of each whole depth, drawn deepest first.
#ifndef TANDREL_RUNTIME_DEPTH_LAYERS_H
#define TANDREL_RUNTIME_DEPTH_LAYERS_H

#include <functional>
#include <map>
#include <vector>

#include "instance.h"

namespace enigma {

struct depth_layer {
  std::vector<object_graphics*> insts;  // in the order they joined
};

// Iterating from begin() visits the deepest (greatest) depth first.
extern std::map<double, depth_layer, std::greater<double>> drawing_depths;

}  // namespace enigma

#endif
