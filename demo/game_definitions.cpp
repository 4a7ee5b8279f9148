// The game's data: settings, resource counts, its one room, object and font, the names of
// its resources, the global and dummy pseudo-instances, the room code and the start-up
// hooks.
#include <deque>
#include <string>
#include <vector>

#include "game_classes.h"
#include "game_data.h"
#include "resource_names.h"

namespace enigma {
// Supplies the tables and settings that the engine reads to run this game: one room, one object,
// one instance placed in the room, one font and the names of the resources. Most of it is plain
// data set before main starts. The room record is built by a function during that phase from the
// instance and tile vectors above it, so the order of definitions matters. The functions at the
// end look up resource names and give access to an instance's variables.
int room_loadtimecount = 1;
// For rooms, objects, backgrounds and sprites this limit is one past the highest index in use. The
// only sprite has index 3, for example, so sprite_idmax is 4.
int room_idmax = 1;
int objectcount = 1;
int object_idmax = 1;
int background_idmax = 1;
int sprite_idmax = 4;
int rawfontcount = 1;
int rawfontmaxid = -1;
// The next free instance id, one above the 100001 placed in the room. instance_create takes the
// value and then raises it, so from this start the first instance made gets 100002.
int maxid = 100002;
int maxtileid = 10000001;
const char* resource_file_path = "$exe";
int viewScale = -1;
bool treatCloseAsEscape = true;
bool showIcons = true;
bool showBorder = true;

int windowColor = 0;
bool isFullScreen = false;
bool isSizeable = false;
bool freezeOnLoseFocus = false;
bool gui_used = false;
int shader_idmax = 0;
int script_idmax = 0;

bool gameInfoPauseGame = false, gameInfoStayOnTop = false, gameInfoAllowResize = false,
     gameInfoShowBorder = false, gameInfoEmbedGameWindow = false;
int gameInfoLeft = 0, gameInfoTop = 0, gameInfoWidth = 0, gameInfoHeight = 0,
    gameInfoBackgroundColor = 0;
bool forceSoftwareVertexProcessing = false;
bool interpolate_textures = false;
int sound_idmax = 0, path_idmax = 0, timeline_idmax = 0, font_idmax = 0;
}  // namespace enigma

int _room_first = 0, _room_last = 0;

namespace enigma_user {
int game_id = 530943747;
int cursor_sprite = -1;
// Read by ENIGMA_events in each step; when it is false the step skips screen_redraw.
bool automatic_redraw = true;
int transition_steps = 80;
double health = 100.0;
int transition_kind = 0;
bool show_score = false, show_lives = false, show_health = false;
double score = 0;
bool argument_relative = false;
}  // namespace enigma_user

namespace enigma_user {
std::string caption_score = "Score:";
std::string caption_lives = "Lives:";
std::string caption_health = "Health:";
std::deque<int> instance_id;
}  // namespace enigma_user

namespace enigma {
// build_obj_example copies sprite, mask, visible, solid and persistent from this record into each
// new instance, and activate takes the depth from it. The sprite of -1 means that the default draw
// event paints nothing until a sprite is assigned.
ObjectRecord objs[] = {
    // sprite, solid, visible, depth, persistent, mask, parent, object index
    {-1, false, true, 0.0, false, -1.0, -1.0, 0},
};
}  // namespace enigma

variant _argument0, _argument1, _argument2, _argument3, _argument4, _argument5, _argument6,
    _argument7, _argument8, _argument9, _argument10, _argument11, _argument12, _argument13,
    _argument14, _argument15;

namespace enigma {
std::string gameInfoText = "";
std::string gameInfoCaption = "";

object_basic* ENIGMA_global_instance = new ENIGMA_global_structure();
object_locals ldummy;

std::vector<CallableScript> callable_scripts;
std::vector<tile> tiles_0;
// Has to stay above grd_rooms, as does tiles_0. Globals in one source file are initialised in
// order, and make_rm_example copies both vectors; placed below, they would be read before they are
// constructed.
std::vector<InstanceRecord> insts_0 = {
    // id, object index, x, y
    {100001, 0, 0, 0},
};
}  // namespace enigma

// Declared ahead because make_rm_example stores the addresses of both functions, while their
// bodies come further down.
variant roomcreate0();
variant roomprecreate0();

namespace enigma {
namespace {
roomstruct make_rm_example() {
  // The empty braces zero every plain field that is not assigned below.
  roomstruct r{};
  r.id = 0;
  r.order = 0;
  r.name = "rm_example";
  r.cap = "Tandrel";
  r.backcolor = 0xC0C0C0;
  r.drawbackcolor = true;
  r.createcode = roomcreate0;
  r.precreatecode = roomprecreate0;
  r.width = 640;
  r.height = 480;
  r.spd = 30;
  r.persistent = 0;
  r.views_enabled = 0;
  for (ViewRecord& v : r.views) v = {0, 0, 0, 1024, 768, 0, 0, 1024, 768, -1, 32, 32, -1, -1};
  // visible, foreground, index, x, y, hspeed, vspeed, htiled, vtiled, stretched, alpha, colour
  r.backs[0] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1.0, 0xFFFFFF};
  // Slots 1 to 7 are hidden and have index -1. Only slot 0 shows a background, index 0, which is
  // bkg_example.
  for (int i = 1; i < 8; ++i) r.backs[i] = {0, 0, -1, 0, 0, 0, 0, 1, 1, 0, 1.0, 0xFFFFFF};
  r.instances = insts_0;
  r.tiles = tiles_0;
  return r;
}
}  // namespace

roomstruct grd_rooms[] = {make_rm_example()};
std::vector<ShaderRecord> shaderstructarray;
FontRecord rawfontdata[] = {
    // name, font index, face, size, bold, italic, glyph ranges
    {"EnigmaDefault", -1, "Dialog.plain", 12, false, false, 1},
};
}  // namespace enigma

// Room code of rm_example: none.
variant roomcreate0() { return variant(); }
variant roomprecreate0() { return variant(); }

void ABORT_ON_ALL_ERRORS() {}

namespace enigma {
int game_settings_initialize() { return 0; }
void timeline_system_initialize() {}
void extensions_initialize() {}

// Never returns null: an id without an instance yields ldummy, so callers can read or write
// without a check. The casts are unchecked and rely on every instance found being an
// object_locals.
object_locals* glaccess(int x) {
  object_basic* inst = fetch_instance_by_int(x);
  return inst ? static_cast<object_locals*>(static_cast<event_parent*>(inst)) : &ldummy;
}
}  // namespace enigma

namespace enigma_user {
namespace {
// Each name function below knows at most one index. sprite_get_name(3) gives "spr_example", while
// 0 or any other number gives "<undefined>".
std::string name_or_undefined(bool named, const char* name) { return named ? name : "<undefined>"; }
}  // namespace

std::string object_get_name(int i) { return name_or_undefined(i == 0, "obj_example"); }
std::string sprite_get_name(int i) { return name_or_undefined(i == 3, "spr_example"); }
std::string background_get_name(int i) { return name_or_undefined(i == 0, "bkg_example"); }
// The built-in font has index -1, so here -1 is a valid argument and not a mark for "none".
std::string font_get_name(int i) { return name_or_undefined(i == -1, "EnigmaDefault"); }
std::string timeline_get_name(int) { return "<undefined>"; }
std::string path_get_name(int) { return "<undefined>"; }
std::string sound_get_name(int) { return "<undefined>"; }
std::string script_get_name(int) { return "<undefined>"; }
std::string shader_get_name(int) { return "<undefined>"; }
}  // namespace enigma_user
