// The engine's instance classes, from the bare id up to the collision data. A game's own
// classes derive from object_collisions; the engine reaches everything that differs from
// object to object through the virtual operations.
#ifndef TANDREL_ENGINE_RUNTIME_INSTANCE_H
#define TANDREL_ENGINE_RUNTIME_INSTANCE_H

#include "values.h"  // engine core

namespace enigma {

struct object_graphics;
struct object_planar;

struct object_basic {
  int id = -4;  // a default-built instance (the dummy) names no instance
  int object_index = -4;
  bool being_destroyed = false;  // from just before its destroy event on

  object_basic() = default;
  object_basic(int id, int object_index) : id(id), object_index(object_index) {}

  virtual void unlink() {}
  virtual void deactivate() {}
  virtual void activate() {}
  virtual variant myevent_create() { return variant(); }
  virtual variant myevent_gamestart() { return variant(); }
  virtual variant myevent_gameend() { return variant(); }
  virtual variant myevent_closebutton() { return variant(); }
  virtual variant myevent_roomstart() { return variant(); }
  virtual variant myevent_roomend() { return variant(); }
  virtual variant myevent_destroy() { return variant(); }
  virtual ~object_basic() = default;
  virtual bool can_cast(int) const { return false; }

  object_basic(const object_basic&) = delete;
  object_basic& operator=(const object_basic&) = delete;
};

// Horizontal and vertical speed assign through these so that direction and speed follow.
// `function` is the reflex: it gets the value that the assignment replaced.
struct hspeedv {
  variant value;
  object_planar* inst = nullptr;
  void function(const variant& replaced);
  hspeedv& operator=(double v);
  operator double() const { return value.rval; }
};

struct vspeedv {
  variant value;
  object_planar* inst = nullptr;
  void function(const variant& replaced);
  vspeedv& operator=(double v);
  operator double() const { return value.rval; }
};

struct object_planar : object_basic {
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  double direction = 0, speed = 0;
  hspeedv hspeed;
  vspeedv vspeed;
  double gravity = 0, gravity_direction = 270;
  double friction = 0;
  bool persistent = false;

  object_planar() { hspeed.inst = vspeed.inst = this; }
  object_planar(int id, int object_index) : object_basic(id, object_index) {
    hspeed.inst = vspeed.inst = this;
  }
  // Sets direction and speed together, keeping hspeed and vspeed in step.
  void set_motion(double direction_degrees, double new_speed);
};

// The running timeline. This engine keeps no timeline data of its own: a timeline index
// names a timeline only below `timeline_idmax`.
struct object_timelines : object_planar {
  int timeline_index = -1;
  bool timeline_running = false;
  float timeline_speed = 1;
  double timeline_position = 0;
  bool timeline_loop = false;

  using object_planar::object_planar;
  virtual void timeline_call_moment_script(int timeline, int moment) {
    (void)timeline, (void)moment;
  }
  void advance_curr_timeline();
  void loop_curr_timeline();
};

// An instance's depth: the whole number it was given, rounded down, and the layer it sits in.
struct depthv {
  double rval = 0;
  object_graphics* myinst = nullptr;
  bool in_layer = false;  // from init to remove; outside, an assignment only changes the number
  void init(double depth, object_graphics* inst);
  void remove();
  depthv& operator=(double depth);
  operator double() const { return rval; }
};

struct object_graphics : object_timelines {
  int sprite_index = -1;
  float image_index = 0;
  float image_speed = 1;
  depthv depth;
  bool visible = true;
  float image_xscale = 1, image_yscale = 1;
  float image_angle = 0;

  using object_timelines::object_timelines;
  virtual variant myevent_draw() { return variant(); }
  virtual bool myevent_draw_subcheck() { return false; }
  virtual variant myevent_drawgui() { return variant(); }
  virtual bool myevent_drawgui_subcheck() { return false; }
  virtual variant myevent_drawresize() { return variant(); }
};

struct object_transform : object_graphics {
  double image_alpha = 1;
  int image_blend = 0xFFFFFF;
  using object_graphics::object_graphics;
};

struct object_collisions : object_transform {
  int mask_index = -1;
  bool solid = false;
  using object_transform::object_transform;
};

// Friction and gravity applied to the speed, then the speed added to the position.
void propagate_locals(object_planar* inst);

}  // namespace enigma

#endif
