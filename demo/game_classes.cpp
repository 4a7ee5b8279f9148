// Default events of the event base, and how an obj_example instance joins and leaves the
// engine's lists.
#include "game_classes.h"

#include <cmath>

#include "depth_layers.h"
#include "drawing.h"
#include "game_data.h"
#include "resources.h"

namespace enigma {

// Gives every instance its default behaviour and ties obj_example to the engine's lists. Begin
// step saves the old position and advances the animation, step and end step run the timeline, and
// draw paints the current subimage. An obj_example takes part in these events only between
// activate, which makes one node per list, and deactivate, which unlinks those nodes. The nodes
// themselves are freed in the destructor, so unlink has to come first.
variant event_parent::myevent_create() { return variant(); }

void event_parent::timeline_call_moment_script(int, int) {}

variant event_parent::myevent_draw() {
  // The cast drops the fraction, so an image_index of 2.7 draws subimage 2.
  if (visible && sprite_index != -1)
    enigma_user::draw_sprite_ext(sprite_index, int(image_index), float(x), float(y), image_xscale,
                                 image_yscale, image_angle, image_blend, float(image_alpha));
  return variant();
}

bool event_parent::myevent_draw_subcheck() { return false; }

void event_parent::myevent_alarm() {}

variant event_parent::myevent_beforecollisionautomaticcollisionhandling() { return variant(); }

variant event_parent::myevent_beginstep() {
  // Saved before any other event of the step, so later events can compare x and y with where the
  // instance stood when the step began.
  xprevious = x;
  yprevious = y;
  if (sprite_index != -1) {
    const int n = enigma_user::sprite_get_number(sprite_index);
    // A sprite index that names no sprite has no subimages to cycle through.
    if (n > 0) {
      // Both branches wrap the index into the range from 0 up to n. With 4 subimages, 3.5 at speed
      // 1 gives 4.5 and wraps to 0.5. Backwards, 0.5 at speed -1 gives 0.5 + 4 - 1 = 3.5. The
      // inner fmod cuts a speed of -9 down to 1 subimage back, which keeps the sum from going
      // negative.
      if (image_speed >= 0)
        image_index = float(std::fmod(double(image_index) + image_speed, n));
      else
        image_index =
            float(std::fmod(double(image_index) + n - std::fmod(std::fabs(image_speed), n), n));
    }
  }
  return variant();
}

variant event_parent::myevent_step() {
  if (timeline_running && timeline_speed != 0) advance_curr_timeline();
  return variant();
}

variant event_parent::myevent_endstep() {
  // Looping is handled here, after the step event has advanced the timeline.
  if (timeline_running && timeline_loop && timeline_speed != 0) loop_curr_timeline();
  return variant();
}

variant event_parent::myevent_localsweep() {
  propagate_locals(this);
  return variant();
}

variant event_parent::myevent_particlesystemsupdate() { return variant(); }

variant event_parent::myevents_perf(int, int) { return variant(); }

OBJ_obj_example::~OBJ_obj_example() {
  delete variable_map;
  winstance_list_iterator_delete(instance_node);
  // Deleting a node does not take it out of its list, so the instance must have left the lists
  // before it is destroyed.
  for (inst_iter* node :
       {object_node, event_create_node, event_beginstep_node, event_step_node,
        event_localsweep_node, event_beforecollisionautomaticcollisionhandling_node,
        event_endstep_node, event_particlesystemsupdate_node, event_alarm_node})
    delete node;
}

void OBJ_obj_example::unlink() {
  instance_iter_queue_for_destroy(this);
  // erase returns 0 when the instance was not among the deactivated ones, which means it is still
  // linked. A deactivated instance has already left the lists and must not be unlinked a second
  // time.
  if (instance_deactivated_list.erase(id) == 0) deactivate();
}

// The counterpart of activate: a list joined there has to be left here too, or its walk would go
// on calling the instance. Nodes are unlinked but not freed.
void OBJ_obj_example::deactivate() {
  unlink_main(instance_node);
  unlink_object_id_iter(object_node, 0);
  event_create->unlink(event_create_node);
  event_beginstep->unlink(event_beginstep_node);
  event_step->unlink(event_step_node);
  event_localsweep->unlink(event_localsweep_node);
  event_beforecollisionautomaticcollisionhandling->unlink(
      event_beforecollisionautomaticcollisionhandling_node);
  event_endstep->unlink(event_endstep_node);
  event_particlesystemsupdate->unlink(event_particlesystemsupdate_node);
  depth.remove();
  event_alarm->unlink(event_alarm_node);
}

void OBJ_obj_example::activate() {
  depth.init(float(objectdata[0]->depth), this);
  // The old handle is in no list and nothing else holds it. The old list nodes stay: a
  // walk may stand on one of them while this runs.
  winstance_list_iterator_delete(instance_node);
  instance_node = link_instance(this);
  object_node = link_obj_instance(this, 0);
  event_create_node = event_create->add_inst(this);
  event_beginstep_node = event_beginstep->add_inst(this);
  event_step_node = event_step->add_inst(this);
  event_localsweep_node = event_localsweep->add_inst(this);
  event_beforecollisionautomaticcollisionhandling_node =
      event_beforecollisionautomaticcollisionhandling->add_inst(this);
  event_endstep_node = event_endstep->add_inst(this);
  event_particlesystemsupdate_node = event_particlesystemsupdate->add_inst(this);
  event_alarm_node = event_alarm->add_inst(this);
}

// No object index counts as an ancestor, in line with the parent of -1 in the object's record.
bool OBJ_obj_example::can_cast(int) const { return false; }

bool OBJ_obj_example::myevent_draw_subcheck() { return visible; }

}  // namespace enigma
