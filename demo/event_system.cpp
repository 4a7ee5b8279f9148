// The game's event lists and its step driver.
#include "depth_layers.h"
#include "drawing.h"
#include "game_classes.h"
#include "game_data.h"
#include "game_loop.h"
#include "input.h"

namespace enigma {

// Owns the nine event lists and drives one step of the game over five of them: begin step, alarm,
// step, locals sweep and end step. event_system_initialize has to run before any instance
// activates, because activate adds nodes to these lists. ENIGMA_events then walks the lists
// through the shared instance_event_iterator and calls the matching virtual event on each
// instance. The collision and particle phases run as callbacks between the walks, followed by the
// redraw and a tail that runs in every step.
event_iter* events;
event_iter* event_alarm;
event_iter* event_beforecollisionautomaticcollisionhandling;
event_iter* event_beginstep;
event_iter* event_create;
event_iter* event_draw;
event_iter* event_endstep;
event_iter* event_localsweep;
event_iter* event_particlesystemsupdate;
event_iter* event_step;

int event_system_initialize() {
  // The named pointers below point into this one array. A slot's number carries no order of
  // execution; the sequence of walks in ENIGMA_events does.
  events = new event_iter[9];
  objects = new objectid_base[1];
  event_alarm = events + 0;
  event_alarm->name = "Alarm ...";
  event_beforecollisionautomaticcollisionhandling = events + 1;
  event_beforecollisionautomaticcollisionhandling->name =
      "Before collision automatic collision handling";
  event_beginstep = events + 2;
  event_beginstep->name = "Begin Step";
  event_create = events + 3;
  event_create->name = "Create";
  event_draw = events + 4;
  event_draw->name = "Draw";
  event_endstep = events + 5;
  event_endstep->name = "End Step";
  event_localsweep = events + 6;
  event_localsweep->name = "Locals sweep";
  event_particlesystemsupdate = events + 7;
  event_particlesystemsupdate->name = "Particle Systems Update";
  event_step = events + 8;
  event_step->name = "Step";
  return 0;
}

namespace {
// The cast is unchecked, so only instances derived from event_parent may be put in a list that is
// walked here.
event_parent* current() { return static_cast<event_parent*>(instance_event_iterator->inst); }
}  // namespace

// Each walk stops the whole step as soon as an event asks for another room; the tail
// still runs.
int ENIGMA_events() {
  for (instance_event_iterator = event_beginstep->next; instance_event_iterator;
       instance_event_iterator = instance_event_iterator->next) {
    current()->myevent_beginstep();
    // -1 means that no room change is pending. Any other value skips the remaining instances, the
    // later phases and the redraw, and goes straight to the tail, where rooms_switch runs.
    if (room_switching_id != -1) goto after_events;
  }
  update_globals();

  for (instance_event_iterator = event_alarm->next; instance_event_iterator;
       instance_event_iterator = instance_event_iterator->next) {
    current()->myevent_alarm();
    if (room_switching_id != -1) goto after_events;
  }
  update_globals();

  for (instance_event_iterator = event_step->next; instance_event_iterator;
       instance_event_iterator = instance_event_iterator->next) {
    current()->myevent_step();
    if (room_switching_id != -1) goto after_events;
  }
  update_globals();

  for (instance_event_iterator = event_localsweep->next; instance_event_iterator;
       instance_event_iterator = instance_event_iterator->next) {
    current()->myevent_localsweep();
    if (room_switching_id != -1) goto after_events;
  }
  update_globals();

  perform_callbacks_before_collision_event();
  update_globals();

  for (instance_event_iterator = event_endstep->next; instance_event_iterator;
       instance_event_iterator = instance_event_iterator->next) {
    current()->myevent_endstep();
    if (room_switching_id != -1) goto after_events;
  }
  update_globals();

  perform_callbacks_particle_updating();
  update_globals();

  if (enigma_user::automatic_redraw) enigma_user::screen_redraw();
  update_globals();

after_events:
  if (enigma_user::keyboard_check_pressed(enigma_user::vk_escape)) enigma_user::game_end();
  // Waits until the walks are over: an instance's destructor deletes its list nodes, and a walk
  // could still be standing on one of them.
  dispose_destroyed_instances();
  rooms_switch();
  set_room_speed(enigma_user::room_speed);
  return 0;
}

}  // namespace enigma
