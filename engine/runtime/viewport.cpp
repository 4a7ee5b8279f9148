/*
 * Works out the rectangle for the room's image from the room size, the client size and the scale
 * setting.
 */
#include "viewport.h"

#include <algorithm>

namespace enigma {

Viewport scaled_viewport(int room_w, int room_h, int client_w, int client_h, int view_scale) {
  if (room_w <= 0 || room_h <= 0 || view_scale == 0) return {0, 0, client_w, client_h};
  const double factor = view_scale < 0
                            ? std::min(double(client_w) / room_w, double(client_h) / room_h)
                            : view_scale / 100.0;
  // A 640 x 480 room in a 1000 x 600 client with a negative scale gets factor 1.25: 800 x 600 at
  // 100, 0.
  const int w = int(room_w * factor + 0.5), h = int(room_h * factor + 0.5);
  // An image larger than the client gets negative offsets, so it is cropped evenly on both sides.
  return {(client_w - w) / 2, (client_h - h) / 2, w, h};
}

}  // namespace enigma
