// Motion of an instance, and the way from an instance to its alarms.
#include <cmath>

#include "alarm.h"

namespace enigma {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180;

// Direction and speed from the two components; y grows downwards, so up is 90 degrees.
void update_polar(object_planar* inst) {
  // Both components are read as they stand now, so a caller must store its new value first.
  const double h = inst->hspeed.value.rval, v = inst->vspeed.value.rval;
  inst->speed = std::hypot(h, v);
  // With both components at 0 the old direction stays, so a stopped instance still faces its way.
  // atan2 gives -180 to 180 and the negative half moves up by 360: h 0 and v 3 give -90, stored as
  // 270.
  if (h != 0 || v != 0) {
    double dir = std::atan2(-v, h) / kRadians;
    inst->direction = dir < 0 ? dir + 360 : dir;
  }
}
}  // namespace

void hspeedv::function(const variant& replaced) {
  if (value.rval != replaced.rval) update_polar(inst);
}

hspeedv& hspeedv::operator=(double v) {
  variant replaced = value;
  value = v;
  function(replaced);
  return *this;
}

void vspeedv::function(const variant& replaced) {
  if (value.rval != replaced.rval) update_polar(inst);
}

vspeedv& vspeedv::operator=(double v) {
  variant replaced = value;
  value = v;
  function(replaced);
  return *this;
}

void object_planar::set_motion(double direction_degrees, double new_speed) {
  direction = direction_degrees;
  speed = new_speed;
  // Written through value, not the operators: update_polar would turn a speed of -2 into 2 and
  // reverse the direction.
  hspeed.value = new_speed * std::cos(direction_degrees * kRadians);
  vspeed.value = -new_speed * std::sin(direction_degrees * kRadians);
}

void propagate_locals(object_planar* inst) {
  if (inst->friction != 0 && inst->speed != 0) {
    double s = inst->speed;
    // With friction 0.5, a speed of 0.3 stops at 0 instead of turning back, and -2 becomes -1.5.
    s = std::fabs(s) <= inst->friction ? 0 : s - std::copysign(inst->friction, s);
    inst->set_motion(inst->direction, s);
  }
  if (inst->gravity != 0) {
    const double g = inst->gravity, gd = inst->gravity_direction * kRadians;
    inst->hspeed.value = inst->hspeed.value.rval + g * std::cos(gd);
    inst->vspeed.value = inst->vspeed.value.rval - g * std::sin(gd);
    update_polar(inst);
  }
  // Moving last makes this step's friction and gravity count at once.
  inst->x += inst->hspeed.value.rval;
  inst->y += inst->vspeed.value.rval;
}

namespace extension_cast {
extension_alarm* as_extension_alarm(object_basic* inst) {
  return dynamic_cast<extension_alarm*>(inst);
}
}  // namespace extension_cast

}  // namespace enigma
