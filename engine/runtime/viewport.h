// Where the room's image lands in the window's client area.
#ifndef TANDREL_ENGINE_RUNTIME_VIEWPORT_H
#define TANDREL_ENGINE_RUNTIME_VIEWPORT_H

namespace enigma {

struct Viewport {
  int x, y, w, h;  // from the client area's top-left corner
};

// view_scale < 0: one factor for both axes, as large as fits, aspect kept, centred;
// 0: stretched to the whole client area; > 0: that percentage, centred.
Viewport scaled_viewport(int room_w, int room_h, int client_w, int client_h, int view_scale);

}  // namespace enigma

#endif
