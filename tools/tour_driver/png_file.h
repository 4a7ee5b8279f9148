// Writes 32-bit BGRA pixels as an RGBA PNG image.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_PNG_FILE_H
#define TANDREL_TOOLS_TOUR_DRIVER_PNG_FILE_H

#include <cstdint>
#include <string>
#include <vector>

namespace tour {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> bgra;  // top row first, 0xAARRGGBB as GDI's 32-bit DIBs hold them
  uint32_t at(int x, int y) const { return bgra[size_t(y) * size_t(width) + size_t(x)]; }
};

// The PNG file's bytes; empty when the pixels cannot be compressed.
std::string png_bytes(const Pixels& pixels);

// Writes the PNG file; false when it cannot.
bool write_png(const std::wstring& path, const Pixels& pixels);

}  // namespace tour

#endif
