/*
 * Renders one frame from the room's state. screen_redraw() opens the frame with a viewport fitted
 * to the client area, then paints back to front: background colour, background images, instance
 * layers, GUI events, and finally the buffer swap. Draw events run with their instance as the
 * current one, and draw_sprite_ext() is what they can call to put a sprite into the open frame.
 */
#include "drawing.h"

#include <cmath>
#include <vector>

#include "depth_layers.h"
#include "game_data.h"
#include "lists.h"
#include "renderer.h"
#include "window.h"

namespace enigma {

namespace {
void draw_backgrounds() {
  using namespace enigma_user;
  for (int i = 0; i < 8; ++i) {
    if (!background_visible[i]) continue;
    // A visible slot whose index yields no image is skipped, leaving the other slots unaffected.
    Background* image = background_get(background_index[i]);
    if (!image) continue;
    graphics_draw_image_tiled(*image, background_x[i], background_y[i], background_xscale[i],
                              background_yscale[i], background_htiled[i], background_vtiled[i],
                              room_width, room_height, background_coloring[i], background_alpha[i]);
  }
}

// Runs the draw events layer by layer from the deepest; each instance is the current one
// while it draws, and the current instance is put back afterwards.
void draw_layers() {
  // The order is copied first because a draw event that changes a depth edits drawing_depths. An
  // instance moved mid-pass still draws once, at its old place; one that joins mid-pass waits for
  // the next frame.
  std::vector<object_graphics*> order;
  for (auto& layer : drawing_depths)
    for (object_graphics* inst : layer.second.insts) order.push_back(inst);
  for (object_graphics* inst : order) {
    if (!inst->depth.in_layer) continue;  // an earlier draw event took it out
    temp_event_scope scope(inst);
    if (inst->myevent_draw_subcheck()) inst->myevent_draw();
  }
}

void draw_gui() {
  for_each_instance([](object_basic* inst) {
    // The cast relies on linked instances being built from classes that derive from
    // object_graphics. GUI events follow the instance list, not depth.
    auto* graphics = static_cast<object_graphics*>(inst);
    if (graphics->myevent_drawgui_subcheck()) graphics->myevent_drawgui();
  });
}
}  // namespace

}  // namespace enigma

namespace enigma_user {

void draw_sprite_ext(int sprite, int subimg, float x, float y, float xscale, float yscale,
                     double rot, int color, float alpha) {
  enigma::Sprite* spr = enigma::sprite_get(sprite);
  if (!spr || spr->subimages.empty() || !enigma::graphics_context()) return;
  const int n = int(spr->subimages.size());
  // Wraps in both directions: with 4 subimages, 5 gives 1 and -1 gives (-1 + 4) % 4 = 3.
  const int index = ((subimg % n) + n) % n;
  double corners[8];
  enigma::sprite_corners(spr->width, spr->height, spr->xorigin, spr->yorigin, x, y, xscale, yscale,
                         rot, corners);
  enigma::graphics_draw_image(spr->subimages[index], corners, color, alpha);
}

void screen_redraw() {
  enigma::GlContext* context = enigma::graphics_context();
  if (!context) return;
  int cw, ch;
  enigma::window_client_size(&cw, &ch);
  const enigma::Viewport port =
      enigma::scaled_viewport(room_width, room_height, cw, ch, enigma::viewScale);
  enigma::graphics_begin_frame(cw, ch, port, room_width, room_height, enigma::windowColor);
  if (background_showcolor)
    enigma::graphics_fill_rect(0, 0, room_width, room_height, background_color, 1);
  enigma::draw_backgrounds();
  enigma::draw_layers();
  if (enigma::gui_used) enigma::draw_gui();
  context->swap();
}

}  // namespace enigma_user
