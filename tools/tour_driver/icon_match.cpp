#include "icon_match.h"

#include <cstdlib>
#include <vector>

#include "gdi_objects.h"

namespace tour {
namespace {

constexpr int kCornerWidth = 48;
constexpr int kCornerHeight = 36;

// The icon drawn on `background`.
std::vector<uint32_t> draw(HICON icon, int w, int h, uint32_t background) {
  MemoryDC dc;
  DibSection canvas(dc.get(), w, h);
  if (!dc.get() || !canvas.bits()) return {};
  for (int i = 0; i < w * h; ++i) canvas.bits()[i] = background;
  DrawIconEx(dc.get(), 0, 0, icon, w, h, 0, nullptr, DI_NORMAL);
  GdiFlush();
  return std::vector<uint32_t>(canvas.bits(), canvas.bits() + w * h);
}

bool close(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
  return true;
}

}  // namespace

bool shows_icon(const Pixels& window, HICON icon) {
  if (!icon) return false;
  const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
  std::vector<uint32_t> on_black = draw(icon, w, h, 0x000000);
  std::vector<uint32_t> on_white = draw(icon, w, h, 0xFFFFFF);
  if (on_black.empty() || on_white.empty()) return false;
  // Only the pixels that the icon covers fully are the same on both backgrounds.
  struct Point {
    int x, y;
    uint32_t color;
  };
  std::vector<Point> solid;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t b = on_black[y * w + x] & 0xFFFFFF, c = on_white[y * w + x] & 0xFFFFFF;
      if (b == c) solid.push_back({x, y, b});
    }
  if (solid.size() < size_t(w * h / 4)) return false;
  for (int oy = 0; oy + h <= kCornerHeight && oy + h <= window.height; ++oy)
    for (int ox = 0; ox + w <= kCornerWidth && ox + w <= window.width; ++ox) {
      bool all = true;
      for (const Point& p : solid)
        if (!close(window.at(ox + p.x, oy + p.y) & 0xFFFFFF, p.color)) {
          all = false;
          break;
        }
      if (all) return true;
    }
  return false;
}

int count_color_in_corner(const Pixels& window, uint32_t rgb) {
  int n = 0;
  for (int y = 0; y < window.height && y < kCornerHeight; ++y)
    for (int x = 0; x < window.width && x < kCornerWidth; ++x)
      if ((window.at(x, y) & 0xFFFFFF) == rgb) ++n;
  return n;
}

}  // namespace tour
