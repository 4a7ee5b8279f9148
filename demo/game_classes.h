// The game's object classes: the event base with its default events, the common base of
// every instance with its map of named variables, obj_example and the global
// pseudo-instance.
#ifndef TANDREL_DEMO_GAME_CLASSES_H
#define TANDREL_DEMO_GAME_CLASSES_H

#include <map>
#include <string>

#include "alarm.h"
#include "instance.h"
#include "lists.h"
#include "values.h"

namespace enigma {

// The game's event lists (named and allocated by event_system_initialize).
extern event_iter* events;
// This pointer and those below are null until event_system_initialize points them into the events
// array. OBJ_obj_example's activate and deactivate use them without a check.
extern event_iter* event_alarm;
extern event_iter* event_beforecollisionautomaticcollisionhandling;
extern event_iter* event_beginstep;
extern event_iter* event_create;
extern event_iter* event_draw;
extern event_iter* event_endstep;
extern event_iter* event_localsweep;
extern event_iter* event_particlesystemsupdate;
extern event_iter* event_step;

struct event_parent : object_collisions {
  using object_collisions::object_collisions;

  variant myevent_create() override;
  ~event_parent() override = default;
  void timeline_call_moment_script(int timeline, int moment) override;
  variant myevent_draw() override;
  bool myevent_draw_subcheck() override;

  // ENIGMA_events calls these through an event_parent pointer, so an override in an object class
  // takes effect without any change to the lists. The defaults for begin step, step, end step and
  // locals sweep do real work; an override that replaces one has to call it to keep that work.
  virtual void myevent_alarm();
  virtual variant myevent_beforecollisionautomaticcollisionhandling();
  virtual variant myevent_beginstep();
  virtual variant myevent_endstep();
  virtual variant myevent_localsweep();
  virtual variant myevent_particlesystemsupdate();
  virtual variant myevent_step();
  virtual variant myevents_perf(int type, int numb);
};

// extension_alarm is a virtual base, so the most derived class constructs it, and static_cast
// cannot go from it down to this type.
struct object_locals : event_parent, virtual extension_alarm {
  // Null until a map is made. OBJ_obj_example's destructor deletes it, so two instances must not
  // share one map.
  std::map<std::string, var>* variable_map = nullptr;

  object_locals() = default;
  object_locals(int id, int object_index) : event_parent(id, object_index) {}
  ~object_locals() override = default;  // the map is not freed here
};

struct OBJ_obj_example : object_locals {
  // These three are var because they take text as well as numbers; the dialog tour overwrites
  // dialog_result after each dialog.
  var file_filter;
  var dialog_result;
  var color_caption;

  // One handle or node for each list the instance joins. All are null after construction and are
  // filled by activate, which has to run before deactivate.
  winstance_list_iterator* instance_node = nullptr;
  inst_iter* object_node = nullptr;
  inst_iter* event_create_node = nullptr;
  inst_iter* event_beginstep_node = nullptr;
  inst_iter* event_step_node = nullptr;
  inst_iter* event_localsweep_node = nullptr;
  inst_iter* event_beforecollisionautomaticcollisionhandling_node = nullptr;
  inst_iter* event_endstep_node = nullptr;
  inst_iter* event_particlesystemsupdate_node = nullptr;
  inst_iter* event_alarm_node = nullptr;

  // Fixes the object index at 0 and joins no list; the builder calls activate once the record's
  // values are in place.
  explicit OBJ_obj_example(int id) : object_locals(id, 0) {}
  ~OBJ_obj_example() override;

  void unlink() override;
  void deactivate() override;
  void activate() override;
  variant myevent_create() override;
  bool can_cast(int object_index) const override;
  bool myevent_draw_subcheck() override;
  void myevent_alarm() override;
  variant myevents_perf(int type, int numb) override;

  variant myevent_alarm_0();  // the dialog tour
};

// Uses -5 both as its id and as its object index, outside the range of real instances and objects.
struct ENIGMA_global_structure : object_locals {
  ENIGMA_global_structure() : object_locals(-5, -5) {}
  ~ENIGMA_global_structure() override = default;
};

extern object_basic* ENIGMA_global_instance;
// Shared fallback that glaccess returns when an id finds no instance, so whatever is written
// through it is seen by the next failed lookup.
extern object_locals ldummy;

}  // namespace enigma

#endif
