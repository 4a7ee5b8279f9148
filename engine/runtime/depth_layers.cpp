#include "depth_layers.h"

#include <algorithm>
#include <cmath>

namespace enigma {

std::map<double, depth_layer, std::greater<double>> drawing_depths;

void depthv::init(double value, object_graphics* inst) {
  myinst = inst;
  rval = std::floor(value);
  drawing_depths[rval].insts.push_back(inst);
}

void depthv::remove() {
  auto layer = drawing_depths.find(rval);
  if (layer == drawing_depths.end()) return;
  auto& insts = layer->second.insts;
  insts.erase(std::remove(insts.begin(), insts.end(), myinst), insts.end());
  if (insts.empty()) drawing_depths.erase(layer);
}

depthv& depthv::operator=(double value) {
  remove();
  init(value, myinst);
  return *this;
}

}  // namespace enigma
