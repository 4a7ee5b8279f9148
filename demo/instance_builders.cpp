// The instance builders: one case per object of the game (here only obj_example, 0).
#include "instance_builders.h"

#include "game_classes.h"
#include "game_data.h"

namespace enigma {

namespace {
// Builds obj_example instances and uses that one builder for creating by id, creating at run time,
// changing an object and copying an instance. The builder copies the object's record, links the
// instance into the engine's lists and then sets position, motion, timeline and image to their
// starting values. It does not run the create event; each caller decides whether and when to do
// that. Change and copy carry the old state over afterwards, with the speeds going through
// assign_speed. New ids come from maxid, which has to stay above every id in use.
OBJ_obj_example* build_obj_example(int id, int x, int y) {
  auto* i = new OBJ_obj_example(id);
  const ObjectRecord& record = *objectdata[0];
  i->sprite_index = record.sprite;
  i->mask_index = int(record.mask);
  i->visible = record.visible;
  i->solid = record.solid;
  i->persistent = record.persistent;
  i->activate();
  ++enigma_user::instance_count;

  i->x = x;
  i->y = y;
  i->xprevious = i->xstart = x;
  i->yprevious = i->ystart = y;
  i->gravity = 0;
  i->gravity_direction = 270;
  i->friction = 0;
  i->timeline_index = -1;
  i->timeline_running = false;
  i->timeline_speed = 1;
  i->timeline_position = 0;
  i->timeline_loop = false;
  i->image_index = 0;
  i->image_speed = 1;
  i->image_xscale = i->image_yscale = 1;
  i->image_angle = 0;
  i->image_alpha = 1;
  i->image_blend = 0xFFFFFF;
  return i;
}

// The speed components as assignments make them, so that direction and speed follow.
template <class Speed>
void assign_speed(Speed& target, const variant& saved) {
  // Taken before the fields are overwritten, because the target's function is called with the
  // previous value once the new one is in place.
  const variant replaced = target.value;
  target.value.rval = saved.rval;
  target.value.type = saved.type;
  // Text is copied only when the saved value is a string; for a number, sval keeps what it held.
  if (saved.is_string()) target.value.sval = saved.sval;
  target.function(replaced);
}

object_graphics* current_graphics() {
  object_basic* inst = current_instance();
  return inst ? static_cast<object_graphics*>(inst) : nullptr;
}
}  // namespace

object_basic* instance_create_id(int x, int y, int object_index, int id) {
  // Keeps later automatic ids clear of this one: with id 100010, maxid becomes 100011. This
  // happens even when the next line refuses the request.
  if (id >= maxid) maxid = id + 1;
  // Null means an object index other than 0 or an id that is already taken.
  if (object_index != 0 || instance_with_id(id)) return nullptr;
  return build_obj_example(id, x, y);
}

void instance_change_inst(int object_index, bool perform_events, object_graphics* inst) {
  if (inst->object_index == object_index) return;
  // Everything to be kept is copied out first, since inst must not be read once instance_destroy
  // has been called.
  const double x = inst->x, y = inst->y;
  const double xprevious = inst->xprevious, yprevious = inst->yprevious;
  const double xstart = inst->xstart, ystart = inst->ystart;
  const float image_index = inst->image_index, image_speed = inst->image_speed;
  const float xscale = inst->image_xscale, yscale = inst->image_yscale;
  const float angle = inst->image_angle;
  const variant hspeed = inst->hspeed.value, vspeed = inst->vspeed.value;
  const int id = inst->id;

  enigma_user::instance_destroy(id, perform_events);
  // The id is still taken when this is called from the instance's own destroy event.
  if (object_index != 0 || instance_with_id(id)) return;

  // The builder takes whole coordinates, so 10.7 arrives as 10; the exact position is put back
  // just below.
  build_obj_example(id, int(x), int(y));
  auto* made = static_cast<OBJ_obj_example*>(*fetch_inst_iter_by_int(id));
  made->x = x;
  made->y = y;
  made->xprevious = xprevious;
  made->yprevious = yprevious;
  made->xstart = xstart;
  made->ystart = ystart;
  made->image_index = image_index;
  made->image_speed = image_speed;
  made->image_xscale = xscale;
  made->image_yscale = yscale;
  made->image_angle = angle;
  assign_speed(made->hspeed, hspeed);
  assign_speed(made->vspeed, vspeed);
  // Runs last, so the create event sees the restored position, image and speed and may change them
  // for good.
  if (perform_events) made->myevent_create();
}

}  // namespace enigma

namespace enigma_user {

variant instance_create(int x, int y, int object_index) {
  // The id is used up even when the object index is refused and -1 is returned.
  const int id = enigma::maxid++;
  if (object_index != 0) return -1;
  enigma::OBJ_obj_example* made = enigma::build_obj_example(id, x, y);
  // The qualified name calls this class's create event directly, without virtual dispatch.
  made->OBJ_obj_example::myevent_create();
  return id;
}

void instance_change(int object_index, bool perform_events) {
  // Only meaningful inside an event: outside one there is no current instance.
  if (enigma::object_graphics* inst = enigma::current_graphics())
    enigma::instance_change_inst(object_index, perform_events, inst);
}

void instance_copy(bool perform_events) {
  enigma::object_graphics* source = enigma::current_graphics();
  if (!source) return;
  const int id = enigma::maxid++;
  if (source->object_index != 0) return;
  enigma::build_obj_example(id, int(source->x), int(source->y));
  auto* copy = static_cast<enigma::OBJ_obj_example*>(*enigma::fetch_inst_iter_by_int(id));
  // Runs before the source's state is copied, so for the fields assigned below the source's values
  // win over those set by the create event.
  if (perform_events) copy->myevent_create();
  copy->xprevious = source->xprevious;
  copy->yprevious = source->yprevious;
  copy->xstart = source->xstart;
  copy->ystart = source->ystart;
  copy->image_index = source->image_index;
  copy->image_speed = source->image_speed;
  copy->visible = source->visible;
  copy->image_xscale = source->image_xscale;
  copy->image_yscale = source->image_yscale;
  copy->image_angle = source->image_angle;
  enigma::assign_speed(copy->hspeed, source->hspeed.value);
  enigma::assign_speed(copy->vspeed, source->vspeed.value);
}

}  // namespace enigma_user
