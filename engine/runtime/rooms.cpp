/*
 * Keeps the state of the current room in globals and carries out the change from one room to the
 * next. rooms_load must run first, since it fills the tables that the other functions look rooms
 * up in. game_start enters the first room in order; after that room_goto merely records a target,
 * and rooms_switch acts on it when next called. Both ways lead to gotome, which ends the old room,
 * copies the new room's record into the globals, builds its instances and runs their events.
 */
#include "rooms.h"

#include <vector>

#include "game_data.h"
#include "lists.h"
#include "resources.h"
#include "window.h"

namespace enigma_user {

int room = -1;
std::string room_caption;
int room_width = 0, room_height = 0, room_speed = 30, room_persistent = 0;
int background_color = 0;
bool background_showcolor = false;

bool background_visible[8], background_foreground[8];
int background_index[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
double background_x[8], background_y[8], background_hspeed[8], background_vspeed[8];
bool background_htiled[8], background_vtiled[8];
double background_xscale[8], background_yscale[8];
double background_alpha[8];
int background_coloring[8];
int background_width[8], background_height[8];

bool view_enabled = false;
bool view_visible[8];
int view_xview[8], view_yview[8], view_wview[8], view_hview[8];
int view_xport[8], view_yport[8], view_wport[8], view_hport[8];
int view_object[8], view_hborder[8], view_vborder[8], view_hspeed[8], view_vspeed[8];
double view_angle[8];

std::string room_get_name(int index) {
  if (index < 0 || index >= int(enigma::roomdata.size()) || !enigma::roomdata[index])
    return "<undefined>";
  return enigma::roomdata[index]->name;
}

void room_goto(int index) {
  // An index without a room is ignored and leaves an earlier request standing; of several valid
  // requests the last one wins.
  if (index >= 0 && index < int(enigma::roomdata.size()) && enigma::roomdata[index])
    enigma::room_switching_id = index;
}

}  // namespace enigma_user

namespace enigma {

std::vector<roomstruct*> roomdata;
std::vector<roomstruct*> roomorder;
int room_switching_id = -1;
std::vector<tile> room_tiles;

namespace {
// Null until the first room is entered, so that entry has no room to end.
roomstruct* current_room = nullptr;

void load_background(int i, const BackgroundRecord& b, int room_w, int room_h) {
  using namespace enigma_user;
  background_visible[i] = b.visible != 0;
  background_foreground[i] = b.foreground != 0;
  background_index[i] = b.background;
  background_x[i] = b.area_x;
  background_y[i] = b.area_y;
  background_hspeed[i] = b.horSpeed;
  background_vspeed[i] = b.verSpeed;
  background_htiled[i] = b.tileHor != 0;
  background_vtiled[i] = b.tileVert != 0;
  background_alpha[i] = b.alpha;
  background_coloring[i] = b.color;
  // The image is looked up on entry, so resources must be loaded before the first room for sizes
  // and stretching to work. Stretching a 320 wide image over a 640 wide room gives a scale of 2; a
  // missing or empty image gets scale 1, which also avoids dividing by zero.
  const Background* image = background_get(b.background);
  if (image && image->width > 0 && image->height > 0) {
    background_width[i] = image->width;
    background_height[i] = image->height;
    background_xscale[i] = b.stretch ? double(room_w) / image->width : 1;
    background_yscale[i] = b.stretch ? double(room_h) / image->height : 1;
  } else {
    background_width[i] = background_height[i] = 0;
    background_xscale[i] = background_yscale[i] = 1;
  }
}

void load_view(int i, const ViewRecord& v) {
  using namespace enigma_user;
  view_visible[i] = v.start_vis != 0;
  view_xview[i] = v.area_x;
  view_yview[i] = v.area_y;
  view_wview[i] = v.area_w;
  view_hview[i] = v.area_h;
  view_xport[i] = v.port_x;
  view_yport[i] = v.port_y;
  view_wport[i] = v.port_w;
  view_hport[i] = v.port_h;
  view_object[i] = v.object2follow;
  view_hborder[i] = v.hborder;
  view_vborder[i] = v.vborder;
  view_hspeed[i] = v.hspd;
  view_vspeed[i] = v.vspd;
  view_angle[i] = 0;
}
}  // namespace

void roomstruct::end() {
  // All room end events run before anything is destroyed, so they still find the room's other
  // instances. Deactivated instances get no such event.
  for_each_instance([](object_basic* inst) { inst->myevent_roomend(); });
  // The walk uses snapshots because instance_destroy changes the lists. The cast is unchecked:
  // every listed instance must be an object_planar.
  for (const InstanceMap* list : {&instance_list, &instance_deactivated_list})
    for (object_basic* inst : snapshot(*list))
      if (!static_cast<object_planar*>(inst)->persistent)
        enigma_user::instance_destroy(inst->id, false);
}

void roomstruct::gotome(bool gamestart) {
  if (current_room) current_room->end();
  current_room = this;

  enigma_user::room = id;
  enigma_user::room_caption = cap;
  enigma_user::room_width = width;
  enigma_user::room_height = height;
  enigma_user::room_speed = spd;
  enigma_user::room_persistent = persistent;
  enigma_user::background_color = backcolor;
  enigma_user::background_showcolor = drawbackcolor;
  enigma_user::view_enabled = views_enabled != 0;
  for (int i = 0; i < 8; ++i) load_background(i, backs[i], width, height);
  for (int i = 0; i < 8; ++i) load_view(i, views[i]);
  // A copy, so changes to room_tiles during play leave the room's record as it was.
  room_tiles = tiles;
  window_room_entered();

  std::vector<object_basic*> built;
  for (const InstanceRecord& entry : instances) {
    // A persistent instance carried over from the last room keeps its id, so it is neither built
    // twice nor given a second create event.
    if (instance_with_id(entry.id)) continue;
    if (object_basic* made = instance_create_id(entry.x, entry.y, entry.obj, entry.id))
      built.push_back(made);
  }
  if (precreatecode) precreatecode();
  // Create events wait until every instance is built, so one can refer to another that comes later
  // in the record.
  for (object_basic* made : built) made->myevent_create();
  if (gamestart) {
    for (object_basic* made : built) {
      temp_event_scope scope(made);
      made->myevent_gamestart();
    }
  }
  if (createcode) createcode();
  // Unlike the create events, this reaches every active instance, including those carried over.
  for_each_instance([](object_basic* inst) { inst->myevent_roomstart(); });
}

void rooms_load() {
  roomdata.assign(room_idmax, nullptr);
  roomorder.clear();
  for (int i = 0; i < room_loadtimecount; ++i) {
    // The tables point into grd_rooms; each id must be below room_idmax. roomorder keeps the order
    // of declaration, which need not be that of the ids.
    roomdata[grd_rooms[i].id] = &grd_rooms[i];
    roomorder.push_back(&grd_rooms[i]);
  }
}

void game_start() {
  if (!roomorder.empty()) roomorder.front()->gotome(true);
}

void rooms_switch() {
  const int target = room_switching_id;
  if (target < 0 || target >= int(roomdata.size()) || !roomdata[target]) return;
  // Cleared before entering, so a room_goto called by the new room's own events survives until the
  // next switch instead of being wiped afterwards.
  room_switching_id = -1;
  roomdata[target]->gotome(false);
}

}  // namespace enigma
