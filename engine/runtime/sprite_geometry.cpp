/*
 * Maps a sprite's four corners to room coordinates by taking each relative to the origin, scaling
 * it, rotating it and moving it to x, y.
 */
#include <cmath>

#include "drawing.h"

namespace enigma {

void sprite_corners(int width, int height, int xorigin, int yorigin, double x, double y,
                    double xscale, double yscale, double rot_degrees, double out[8]) {
  const double r = rot_degrees * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  const double local[8] = {-double(xorigin), -double(yorigin),        double(width - xorigin),
                           -double(yorigin), double(width - xorigin), double(height - yorigin),
                           -double(xorigin), double(height - yorigin)};
  // The corners come out top-left, top-right, bottom-right, bottom-left, as x, y pairs. With
  // origin 0, 0, scale 1 and 90 degrees, the top-right corner of a 32-wide sprite lands at x, y -
  // 32.
  for (int i = 0; i < 4; ++i) {
    const double lx = local[2 * i] * xscale, ly = local[2 * i + 1] * yscale;
    // y grows downwards, so a counter-clockwise turn on screen subtracts the sine for y.
    out[2 * i] = x + lx * c + ly * s;
    out[2 * i + 1] = y - lx * s + ly * c;
  }
}

}  // namespace enigma
