// obj_example's create event and its alarm dispatcher.
#include <climits>
#include <cmath>

#include "game_classes.h"

namespace enigma {

namespace {
// Toward zero, held to the 32-bit range; a value that is not a number counts as stopped.
int truncate_to_int32(double value) {
  if (std::isnan(value)) return INT_MIN;
  if (value >= 2147483647.0) return INT_MAX;
  if (value <= -2147483648.0) return INT_MIN;
  return int(value);
}
}  // namespace

variant OBJ_obj_example::myevent_create() {
  temp_event_scope scope(this);
  alarm[0] = 10.0;
  return variant();
}

void OBJ_obj_example::myevent_alarm() {
  alarm[0] = double(truncate_to_int32(alarm[0].rval));
  if (alarm[0].rval + 1e-12 < 0) return;
  alarm[0] = alarm[0].rval - 1;
  if (truncate_to_int32(alarm[0].rval) == 0) myevent_alarm_0();
}

variant OBJ_obj_example::myevents_perf(int type, int numb) {
  if (type == 0 && numb == 0) return myevent_create();
  if (type == 2 && numb == 0) return myevent_alarm_0();
  return variant();
}

}  // namespace enigma
