#include "game_data.h"
#include "instance.h"

namespace enigma {

// The game has no timeline data: a timeline index is valid only below timeline_idmax, and
// a valid timeline has no moments to run here.
void object_timelines::advance_curr_timeline() {
  if (timeline_index < 0 || timeline_index >= timeline_idmax) return;
  timeline_position += timeline_speed;
}

void object_timelines::loop_curr_timeline() {
  if (timeline_index < 0 || timeline_index >= timeline_idmax) return;
  if (timeline_speed > 0 && timeline_position > 0) timeline_position = 0;
}

}  // namespace enigma
