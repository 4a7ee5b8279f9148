// Rooms: the record a game declares for each, entry and exit, and switching.
#ifndef TANDREL_ENGINE_RUNTIME_ROOMS_H
#define TANDREL_ENGINE_RUNTIME_ROOMS_H

#include <string>
#include <vector>

#include "values.h"  // engine core

namespace enigma {

struct ViewRecord {
  int start_vis;
  int area_x, area_y, area_w, area_h;
  int port_x, port_y, port_w, port_h;
  int object2follow;
  int hborder, vborder, hspd, vspd;
};

struct BackgroundRecord {
  int visible, foreground, background;
  int area_x, area_y, horSpeed, verSpeed;
  int tileHor, tileVert, stretch;
  double alpha;
  int color;
};

struct InstanceRecord {
  int id, obj, x, y;
};

struct tile {
  int id, bckid, bgx, bgy, depth, height, width, roomX, roomY;
  double alpha;
  int color;
};

struct roomstruct {
  int id = 0;
  int order = 0;
  std::string name;
  std::string cap;
  int backcolor = 0;
  bool drawbackcolor = false;
  variant (*createcode)() = nullptr;
  variant (*precreatecode)() = nullptr;
  int width = 0, height = 0, spd = 0;
  int persistent = 0;
  int views_enabled = 0;
  ViewRecord views[8] = {};
  BackgroundRecord backs[8] = {};
  std::vector<InstanceRecord> instances;
  std::vector<tile> tiles;

  // Enters the room: the current room ends, the room's state and listed instances come in,
  // then pre-creation code, create events, (first room) game-start events, creation code
  // and room-start events.
  void gotome(bool gamestart = false);
  // Leaves the room: room-end events, then every non-persistent instance is destroyed,
  // deactivated ones too.
  void end();
};

// Rooms by index and in the game's order (`rooms_load`).
extern std::vector<roomstruct*> roomdata;
extern std::vector<roomstruct*> roomorder;
extern std::vector<tile> room_tiles;  // of the current room
void rooms_load();
void game_start();  // enters the first room

// -1, or the room that `rooms_switch` enters at the end of the step.
extern int room_switching_id;
void rooms_switch();

}  // namespace enigma

namespace enigma_user {

extern int room;
extern std::string room_caption;
extern int room_width, room_height, room_speed, room_persistent;
extern int background_color;
extern bool background_showcolor;

extern bool background_visible[8], background_foreground[8];
extern int background_index[8];
extern double background_x[8], background_y[8], background_hspeed[8], background_vspeed[8];
extern bool background_htiled[8], background_vtiled[8];
extern double background_xscale[8], background_yscale[8];
extern double background_alpha[8];
extern int background_coloring[8];
extern int background_width[8], background_height[8];

extern bool view_enabled;
extern bool view_visible[8];
extern int view_xview[8], view_yview[8], view_wview[8], view_hview[8];
extern int view_xport[8], view_yport[8], view_wport[8], view_hport[8];
extern int view_object[8], view_hborder[8], view_vborder[8], view_hspeed[8], view_vspeed[8];
extern double view_angle[8];

std::string room_get_name(int index);
void room_goto(int index);

}  // namespace enigma_user

#endif
