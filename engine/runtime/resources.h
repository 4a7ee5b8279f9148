// The game's images and fonts, read from the resource block appended to the executable.
//
// Block layout (little-endian 32-bit fields), followed by its size and the tag "TRES":
//   "TRB1"
//   sprites:     count, then each: index, width, height, x origin, y origin, subimage count,
//                and per subimage: packed size, zlib-packed RGBA pixels
//   sounds:      count (this engine plays none; must be 0)
//   backgrounds: count, then each: index, width, height, packed size, packed RGBA pixels
//   paths:       count (must be 0)
//   fonts:       count, then each: index, atlas width, atlas height, packed size, packed
//                alpha pixels, and for each glyph range of the font's record: first code
//                point, glyph count, and per glyph x, y, w, h, x offset, y offset, advance
#ifndef TANDREL_ENGINE_RUNTIME_RESOURCES_H
#define TANDREL_ENGINE_RUNTIME_RESOURCES_H

#include <cstdint>
#include <string>
#include <vector>

#include "block_reader.h"

namespace enigma {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
  unsigned texture = 0;              // the renderer's, 0 until first drawn
};

struct Sprite {
  int width = 0, height = 0, xorigin = 0, yorigin = 0;
  std::vector<Image> subimages;
};

struct Background : Image {};

struct Glyph {
  int x, y, w, h, xoffset, yoffset, advance;
};
struct GlyphRange {
  int first = 0;
  std::vector<Glyph> glyphs;
};
struct Font {
  std::string name, fontname;
  int fontsize = 0;
  bool bold = false, italic = false;
  Image atlas;  // alpha in every channel's place: white glyphs
  std::vector<GlyphRange> ranges;
};

// Null for an index that names nothing.
Sprite* sprite_get(int index);
Background* background_get(int index);
Font* font_get(int index);

// Parses a block (without its trailer) into the tables. False, with a message, when the
// block is malformed; fonts are loaded only when their count matches the game's records.
bool load_resource_block(const std::vector<std::uint8_t>& block, std::string* error);

// The block appended to the file, without its trailer; empty when there is none.
std::vector<std::uint8_t> read_appended_block(const std::wstring& path);

// Reads the fonts part of a block; raises an engine message and loads no font
// when the block holds another number of fonts than the game declares.
void exe_loadfonts(BlockReader& in);

// Reads the block named by `resource_file_path` ("$exe": this program).
void load_resources();

// Drops every table (tests start over with it).
void clear_resources();

}  // namespace enigma

namespace enigma_user {
int sprite_get_number(int index);  // subimages; 0 for no sprite
}  // namespace enigma_user

#endif
