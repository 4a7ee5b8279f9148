// The OpenGL renderer: a context on the game window and the few primitives the engine's
// drawing needs. Rooms are drawn in room coordinates, y growing downwards.
#ifndef TANDREL_ENGINE_RUNTIME_RENDERER_H
#define TANDREL_ENGINE_RUNTIME_RENDERER_H

#include <windows.h>

#include "resources.h"
#include "viewport.h"

namespace enigma {

// Owns the window's device context and the GL context made current on it.
class GlContext {
 public:
  explicit GlContext(HWND window);  // check ok()
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  bool ok() const { return rc_ != nullptr; }
  // Shows the frame drawn since graphics_begin_frame; a frame equal to the one on the
  // screen is not drawn again.
  void swap() const;
  // Puts the frame that was last shown on the screen again, for a window that lost it.
  void show_last_frame() const;

 private:
  HWND window_;
  HDC dc_ = nullptr;
  HGLRC rc_ = nullptr;
};

// Starts a frame: clears the client area to `clear_color` (0x00BBGGRR) and maps the room
// onto `port`.
void graphics_begin_frame(int client_w, int client_h, const Viewport& port, int room_w, int room_h,
                          int clear_color);
void graphics_fill_rect(double x1, double y1, double x2, double y2, int color, double alpha);
// Draws `image` onto the four corners (top-left, top-right, bottom-right, bottom-left).
void graphics_draw_image(Image& image, const double corners[8], int color, double alpha);
// Draws `image` with its top-left corner at (x, y), scaled, repeated over the region.
void graphics_draw_image_tiled(Image& image, double x, double y, double xscale, double yscale,
                               bool htiled, bool vtiled, double region_w, double region_h,
                               int color, double alpha);

}  // namespace enigma

#endif
