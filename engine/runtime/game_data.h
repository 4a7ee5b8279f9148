// Everything that the engine expects of a game: its definitions and its per-game code. The
// engine declares them here; the game defines them.
#ifndef TANDREL_ENGINE_RUNTIME_GAME_DATA_H
#define TANDREL_ENGINE_RUNTIME_GAME_DATA_H

#include <deque>
#include <string>

#include "instance.h"
#include "objects.h"
#include "rooms.h"

namespace enigma {

// One font as the game declares it; its glyphs lie in the resource block.
struct FontRecord {
  std::string name;
  int fontid;
  std::string fontname;
  int fontsize;
  bool bold, italic;
  int glyphRangeCount;
};

// Records that the game declares and that this engine keeps for its tables only.
struct CallableScript {
  variant (*base)();
  int argnum;
};
struct ShaderRecord {
  std::string name;
};

extern int room_loadtimecount, room_idmax;
extern roomstruct grd_rooms[];
extern int objectcount, object_idmax;
extern ObjectRecord objs[];
extern int background_idmax, sprite_idmax;
extern int rawfontcount, rawfontmaxid;
extern FontRecord rawfontdata[];
extern int maxid;
extern const char* resource_file_path;

extern int viewScale;
extern bool treatCloseAsEscape, showIcons, showBorder;
extern int windowColor;
extern bool isFullScreen, isSizeable, freezeOnLoseFocus, gui_used;
extern int timeline_idmax;

// Start-up hooks, called by `initialize_everything`.
int game_settings_initialize();
int event_system_initialize();
void timeline_system_initialize();
void extensions_initialize();

// One game step.
int ENIGMA_events();

// Builds an instance of object `object_index` with the given id (no event runs); null for
// an object index that names no object, and for an id that is taken.
object_basic* instance_create_id(int x, int y, int object_index, int id);

// The instance named by x, or the game's dummy instance.
struct object_locals;
object_locals* glaccess(int x);

}  // namespace enigma

namespace enigma_user {
extern std::deque<int> instance_id;  // every linked id, in the order linked
extern bool automatic_redraw;
extern int cursor_sprite;
}  // namespace enigma_user

#endif
