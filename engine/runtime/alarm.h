// The alarms of an instance: one var, alarm 0 being its own value. Game classes take it
// as a virtual base, so every instance holds exactly one.
#ifndef TANDREL_ENGINE_RUNTIME_ALARM_H
#define TANDREL_ENGINE_RUNTIME_ALARM_H

#include "instance.h"

namespace enigma {

struct extension_alarm {
  var alarm;
  extension_alarm() { alarm = -1.0; }  // a fresh alarm is not running
  virtual ~extension_alarm() = default;
};

namespace extension_cast {
// Null for a null instance; every instance of a game is built with the alarm base.
extension_alarm* as_extension_alarm(object_basic* inst);
}  // namespace extension_cast

}  // namespace enigma

#endif
