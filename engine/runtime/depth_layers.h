// Depth layers: the instances of each whole depth, drawn deepest first.
#ifndef TANDREL_ENGINE_RUNTIME_DEPTH_LAYERS_H
#define TANDREL_ENGINE_RUNTIME_DEPTH_LAYERS_H

#include <functional>
#include <map>
#include <vector>

#include "instance.h"

namespace enigma {

struct DepthLayer {
  std::vector<object_graphics*> insts;  // in the order they joined
};

// Iterating from begin() visits the deepest (greatest) depth first.
extern std::map<double, DepthLayer, std::greater<double>> drawing_depths;

}  // namespace enigma

#endif
