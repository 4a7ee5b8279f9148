#include "resources.h"

#include <windows.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "game_data.h"
#include "messages.h"

namespace enigma {

namespace {
std::map<int, sprite> sprites;
std::map<int, background_image> backgrounds;
std::map<int, font> fonts;

// Reading stops at the first field that runs past the end; `ok` tells.
struct reader {
  const std::uint8_t*& at;
  const std::uint8_t* end;
  bool ok = true;
  std::uint32_t u32() {
    if (end - at < 4) { ok = false; at = end; return 0; }
    std::uint32_t v = at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
    at += 4;
    return v;
  }
  int i32() { return int(u32()); }
  // Inflates a packed field into exactly `size` bytes.
  std::vector<std::uint8_t> packed(std::size_t size) {
    const std::uint32_t packed_size = u32();
    std::vector<std::uint8_t> out(size);
    if (!ok || std::uint32_t(end - at) < packed_size) { ok = false; at = end; return out; }
    uLongf out_size = uLongf(size);
    if (uncompress(out.data(), &out_size, at, packed_size) != Z_OK || out_size != size) ok = false;
    at += packed_size;
    return out;
  }
};

bool sane_size(int w, int h) { return w >= 0 && h >= 0 && w <= 16384 && h <= 16384; }
}  // namespace

sprite* sprite_get(int index) {
  auto it = sprites.find(index);
  return it == sprites.end() ? nullptr : &it->second;
}
background_image* background_get(int index) {
  auto it = backgrounds.find(index);
  return it == backgrounds.end() ? nullptr : &it->second;
}
font* font_get(int index) {
  auto it = fonts.find(index);
  return it == fonts.end() ? nullptr : &it->second;
}

void clear_resources() {
  sprites.clear();
  backgrounds.clear();
  fonts.clear();
}

bool exe_loadfonts(const std::uint8_t*& at, const std::uint8_t* end) {
  reader in{at, end};
  const int count = in.i32();
  if (!in.ok) return false;
  if (count != rawfontcount) {
    enigma_user::show_debug_message("Resource block holds " + std::to_string(count) +
                                    " fonts; the game declares " +
                                    std::to_string(rawfontcount) + ".", M_ERROR);
    return true;
  }
  for (int f = 0; f < count && in.ok; ++f) {
    const int index = in.i32();
    const rawfont* record = nullptr;
    for (int r = 0; r < rawfontcount; ++r)
      if (rawfontdata[r].fontid == index) record = &rawfontdata[r];
    if (!record) return false;
    font out;
    out.name = record->name;
    out.fontname = record->fontname;
    out.fontsize = record->fontsize;
    out.bold = record->bold;
    out.italic = record->italic;
    out.atlas.width = in.i32();
    out.atlas.height = in.i32();
    if (!sane_size(out.atlas.width, out.atlas.height)) return false;
    std::vector<std::uint8_t> alpha = in.packed(std::size_t(out.atlas.width) * out.atlas.height);
    out.atlas.pixels.resize(alpha.size() * 4);
    for (std::size_t p = 0; p < alpha.size(); ++p) {
      std::memset(&out.atlas.pixels[p * 4], 255, 3);
      out.atlas.pixels[p * 4 + 3] = alpha[p];
    }
    for (int r = 0; r < record->glyphRangeCount && in.ok; ++r) {
      glyph_range range;
      range.first = in.i32();
      const std::uint32_t glyphs = in.u32();
      if (glyphs > 0x110000) return false;
      for (std::uint32_t g = 0; g < glyphs && in.ok; ++g) {
        glyph gl;
        gl.x = in.i32(); gl.y = in.i32(); gl.w = in.i32(); gl.h = in.i32();
        gl.xoffset = in.i32(); gl.yoffset = in.i32(); gl.advance = in.i32();
        range.glyphs.push_back(gl);
      }
      out.ranges.push_back(std::move(range));
    }
    if (in.ok) fonts[index] = std::move(out);
  }
  return in.ok;
}

bool load_resource_block(const std::vector<std::uint8_t>& block, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return false;
  };
  const std::uint8_t* at = block.data();
  const std::uint8_t* end = at + block.size();
  if (block.size() < 4 || std::memcmp(at, "TRB1", 4) != 0) return fail("not a resource block");
  at += 4;
  reader in{at, end};

  const std::uint32_t sprite_count = in.u32();
  for (std::uint32_t s = 0; s < sprite_count && in.ok; ++s) {
    const int index = in.i32();
    sprite spr;
    spr.width = in.i32();
    spr.height = in.i32();
    spr.xorigin = in.i32();
    spr.yorigin = in.i32();
    const std::uint32_t subimages = in.u32();
    if (!sane_size(spr.width, spr.height) || subimages > 4096) return fail("bad sprite");
    for (std::uint32_t i = 0; i < subimages && in.ok; ++i) {
      image_rgba image;
      image.width = spr.width;
      image.height = spr.height;
      image.pixels = in.packed(std::size_t(spr.width) * spr.height * 4);
      spr.subimages.push_back(std::move(image));
    }
    if (in.ok) sprites[index] = std::move(spr);
  }
  if (in.u32() != 0) return fail("sounds are not supported");

  const std::uint32_t background_count = in.u32();
  for (std::uint32_t b = 0; b < background_count && in.ok; ++b) {
    const int index = in.i32();
    background_image image;
    image.width = in.i32();
    image.height = in.i32();
    if (!sane_size(image.width, image.height)) return fail("bad background");
    image.pixels = in.packed(std::size_t(image.width) * image.height * 4);
    if (in.ok && index >= 0 && index < background_idmax) backgrounds[index] = std::move(image);
  }
  if (in.u32() != 0) return fail("paths are not supported");
  if (!in.ok) return fail("resource block is truncated or corrupt");
  if (!exe_loadfonts(at, end)) return fail("bad font data");
  return true;
}

std::vector<std::uint8_t> read_appended_block(const std::wstring& path) {
  std::vector<std::uint8_t> block;
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return block;
  std::uint8_t trailer[8];
  if (std::fseek(file, -8, SEEK_END) == 0 && std::fread(trailer, 1, 8, file) == 8 &&
      std::memcmp(trailer + 4, "TRES", 4) == 0) {
    const std::uint32_t size =
        trailer[0] | trailer[1] << 8 | trailer[2] << 16 | std::uint32_t(trailer[3]) << 24;
    const long total = std::ftell(file);
    if (size <= std::uint32_t(total - 8) &&
        std::fseek(file, total - 8 - long(size), SEEK_SET) == 0) {
      block.resize(size);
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
    const int n = MultiByteToWideChar(CP_UTF8, 0, resource_file_path, -1, nullptr, 0);
    path.resize(n > 0 ? n - 1 : 0);
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, resource_file_path, -1, &path[0], n);
  }
  std::string error;
  if (!load_resource_block(read_appended_block(path), &error))
    enigma_user::show_debug_message("Failed to load the game's resources: " + error, M_ERROR);
}

}  // namespace enigma

namespace enigma_user {

int sprite_get_number(int index) {
  const enigma::sprite* spr = enigma::sprite_get(index);
  return spr ? int(spr->subimages.size()) : 0;
}
int sprite_get_width(int index) {
  const enigma::sprite* spr = enigma::sprite_get(index);
  return spr ? spr->width : 0;
}
int sprite_get_height(int index) {
  const enigma::sprite* spr = enigma::sprite_get(index);
  return spr ? spr->height : 0;
}

}  // namespace enigma_user
