// obj_example's alarm 0 event: the dialog tour.
#include "game_classes.h"

namespace enigma {

variant OBJ_obj_example::myevent_alarm_0() { return variant(); }

}  // namespace enigma
