/*
 * Files instances under their floored depth in drawing_depths, and moves them when an assignment
 * changes it.
 */
#include "depth_layers.h"

#include <algorithm>
#include <cmath>

namespace enigma {

std::map<double, DepthLayer, std::greater<double>> drawing_depths;

namespace {
// NaN would have no place in the layers' order.
double whole_depth(double value) { return std::isnan(value) ? 0 : std::floor(value); }
}  // namespace

void depthv::init(double value, object_graphics* inst) {
  // Must come before rval changes, because remove() finds the old layer through rval.
  remove();
  myinst = inst;
  rval = whole_depth(value);
  drawing_depths[rval].insts.push_back(inst);
  in_layer = true;
}

void depthv::remove() {
  if (!in_layer) return;
  in_layer = false;
  auto& insts = drawing_depths[rval].insts;
  insts.erase(std::remove(insts.begin(), insts.end(), myinst), insts.end());
  if (insts.empty()) drawing_depths.erase(rval);
}

depthv& depthv::operator=(double value) {
  // Re-filing puts the instance last in its layer, even when the depth is unchanged.
  if (in_layer)
    init(value, myinst);
  else
    rval = whole_depth(value);
  return *this;
}

}  // namespace enigma
