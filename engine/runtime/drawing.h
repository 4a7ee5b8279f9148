// What the game draws with, and the engine's redraw of the room.
#ifndef TANDREL_ENGINE_RUNTIME_DRAWING_H
#define TANDREL_ENGINE_RUNTIME_DRAWING_H

namespace enigma_user {

// Draws subimage `subimg` of sprite `sprite` with its origin at (x, y), scaled, rotated
// by `rot` degrees counter-clockwise, tinted with `color` (0x00BBGGRR).
void draw_sprite_ext(int sprite, int subimg, float x, float y, float xscale, float yscale,
                     double rot, int color, float alpha);

// Draws the whole room into the window: background colour, backgrounds, then the
// instances layer by layer from the deepest.
void screen_redraw();

}  // namespace enigma_user

namespace enigma {

// The four corners (top-left, top-right, bottom-right, bottom-left) of a sprite of the
// given size and origin drawn at (x, y) with that scale and rotation.
void sprite_corners(int width, int height, int xorigin, int yorigin, double x, double y,
                    double xscale, double yscale, double rot_degrees, double out[8]);

}  // namespace enigma

#endif
