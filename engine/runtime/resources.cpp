/*
 * Finds the resource block at the end of a file and parses it into three tables of sprites,
 * backgrounds and fonts, keyed by index. One BlockReader passes through the sections in file
 * order, so each loader must consume its whole section for the next to start in the right place.
 * An entry is stored only if the reader is still ok after it; entries stored before a failure
 * stay. The lookups return pointers into the maps, which remain valid while other entries are
 * added and end with clear_resources.
 */
#include "resources.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "game_data.h"
#include "messages.h"
#include "text_conversion.h"

namespace enigma {

namespace {
std::map<int, Sprite> sprites;
std::map<int, Background> backgrounds;
std::map<int, Font> fonts;

Image read_image(BlockReader& in, int width, int height) {
  // Widening before multiplying keeps a large image's byte count from overflowing int.
  return {width, height, in.packed(std::size_t(width) * height * 4)};
}

void load_sprites(BlockReader& in) {
  for (std::uint32_t left = in.count(); left > 0 && in.ok(); --left) {
    const int index = in.i32();
    // Braces evaluate their items from left to right, which matches the order of the fields in the
    // block; function arguments would not promise that.
    Sprite loaded = {in.extent(), in.extent(), in.i32(), in.i32(), {}};
    for (std::uint32_t subimages = in.count(); subimages > 0 && in.ok(); --subimages)
      loaded.subimages.push_back(read_image(in, loaded.width, loaded.height));
    if (in.ok()) sprites[index] = std::move(loaded);
  }
}

void load_backgrounds(BlockReader& in) {
  for (std::uint32_t left = in.count(); left > 0 && in.ok(); --left) {
    const int index = in.i32();
    const int width = in.extent();
    const int height = in.extent();
    Background loaded = {read_image(in, width, height)};
    // A background with an index out of range is still read in full, then dropped, so the next one
    // is read from its proper place.
    if (in.ok() && index >= 0 && index < background_idmax) backgrounds[index] = std::move(loaded);
  }
}

Font read_font(BlockReader& in, const FontRecord& record) {
  Font loaded = {record.name, record.fontname, record.fontsize, record.bold, record.italic, {}, {}};
  Image& atlas = loaded.atlas;
  atlas.width = in.extent();
  atlas.height = in.extent();
  // The atlas holds one alpha byte per pixel: 128 becomes the white pixel 255, 255, 255, 128.
  for (std::uint8_t alpha : in.packed(std::size_t(atlas.width) * atlas.height))
    atlas.pixels.insert(atlas.pixels.end(), {255, 255, 255, alpha});
  // The number of ranges comes from the game's record, not from the block, so the two must agree
  // or later reads fall out of step.
  for (int r = 0; r < record.glyphRangeCount; ++r) {
    GlyphRange range;
    range.first = in.i32();
    for (std::uint32_t left = in.count(); left > 0 && in.ok(); --left)
      range.glyphs.push_back(
          {in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.i32()});
    loaded.ranges.push_back(std::move(range));
  }
  return loaded;
}
}  // namespace

Sprite* sprite_get(int index) {
  auto it = sprites.find(index);
  return it == sprites.end() ? nullptr : &it->second;
}
Background* background_get(int index) {
  auto it = backgrounds.find(index);
  return it == backgrounds.end() ? nullptr : &it->second;
}
Font* font_get(int index) {
  auto it = fonts.find(index);
  return it == fonts.end() ? nullptr : &it->second;
}

void clear_resources() {
  sprites.clear();
  backgrounds.clear();
  fonts.clear();
}

void exe_loadfonts(BlockReader& in) {
  const int count = int(in.count());
  if (!in.ok()) return;
  // A wrong count does not fail the reader, so load_resource_block can still succeed with sprites
  // and backgrounds but no fonts. Leaving the rest unread does no harm because fonts are the last
  // section.
  if (count != rawfontcount) {
    enigma_user::show_debug_message("Resource block holds " + std::to_string(count) +
                                        " fonts; the game declares " +
                                        std::to_string(rawfontcount) + ".",
                                    M_ERROR);
    return;
  }
  for (int f = 0; f < count && in.ok(); ++f) {
    const int index = in.i32();
    const FontRecord* record = nullptr;
    for (int r = 0; r < rawfontcount; ++r)
      if (rawfontdata[r].fontid == index) record = &rawfontdata[r];
    if (!record) return in.fail("a font is not one of the game's");
    Font loaded = read_font(in, *record);
    if (in.ok()) fonts[index] = std::move(loaded);
  }
}

bool load_resource_block(const std::vector<std::uint8_t>& block, std::string* error) {
  BlockReader in(block.data(), block.data() + block.size());
  // The size is tested first so that memcmp stays inside a block shorter than the tag.
  if (block.size() < 4 || std::memcmp(block.data(), "TRB1", 4) != 0)
    in.fail("not a resource block");
  in.u32();  // that tag
  load_sprites(in);
  if (in.count() != 0) in.fail("sounds are not supported");
  load_backgrounds(in);
  if (in.count() != 0) in.fail("paths are not supported");
  exe_loadfonts(in);
  if (error && !in.ok()) *error = in.error();
  return in.ok();
}

std::vector<std::uint8_t> read_appended_block(const std::wstring& path) {
  std::vector<std::uint8_t> block;
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return block;
  std::uint8_t trailer[8];
  // The trailer is the block's size in 4 bytes, then the tag. Reading it leaves the position at
  // the end of the file, which is why ftell below gives the total length.
  if (std::fseek(file, -8, SEEK_END) == 0 && std::fread(trailer, 1, 8, file) == 8 &&
      std::memcmp(trailer + 4, "TRES", 4) == 0) {
    const std::uint32_t size = BlockReader(trailer, trailer + 4).u32();
    const long total = std::ftell(file);
    // The size must fit in front of the trailer before it is used to allocate. For a file of 1000
    // bytes and a block of 200, reading starts at 1000 - 8 - 200 = 792.
    if (size <= std::uint32_t(total - 8) &&
        std::fseek(file, total - 8 - long(size), SEEK_SET) == 0) {
      block.resize(size);
      // A short read gives an empty block, the same result as a file without one.
      if (std::fread(block.data(), 1, size, file) != size) block.clear();
    }
  }
  std::fclose(file);
  return block;
}

void load_resources() {
  std::wstring path;
  if (std::strcmp(resource_file_path, "$exe") == 0) {
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    path.assign(buffer, n);
  } else {
    path = widen(resource_file_path);
  }
  std::string error;
  // A file that cannot be opened or has no block arrives here as an empty block, which fails the
  // tag test and so is reported too.
  if (!load_resource_block(read_appended_block(path), &error))
    enigma_user::show_debug_message("Failed to load the game's resources: " + error, M_ERROR);
}

}  // namespace enigma

namespace enigma_user {

int sprite_get_number(int index) {
  const enigma::Sprite* spr = enigma::sprite_get(index);
  return spr ? int(spr->subimages.size()) : 0;
}

}  // namespace enigma_user
