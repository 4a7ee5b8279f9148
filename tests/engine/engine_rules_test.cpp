// The engine's rules that need no window: list nodes, the main list, depth layers, the
// step schedule, the room's place in the window, window styles, sprite corners and the
// resource block.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "alarm.h"
#include "depth_layers.h"
#include "drawing.h"
#include "frame_pacer.h"
#include "game_data.h"
#include "lists.h"
#include "resources.h"
#include "viewport.h"
#include "window.h"

extern std::vector<std::string> raised_messages;

static std::size_t largest_allocation = 0;

// Not inlined, or the compiler takes the two for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
  largest_allocation = std::max(largest_allocation, size);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

using namespace enigma;

struct PlainInstance : object_collisions, virtual extension_alarm {
  PlainInstance(int id, int object_index) : object_collisions(id, object_index) {}
};

TEST(EventList, AppendsAndUnlinksKeepingTheNodesOwnLinks) {
  event_iter list("Step");
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_EQ(list.last, &list);
  PlainInstance a(100001, 0), b(100002, 0), c(100003, 0);
  inst_iter* na = list.add_inst(&a);
  inst_iter* nb = list.add_inst(&b);
  inst_iter* nc = list.add_inst(&c);
  EXPECT_EQ(list.first(), na);
  EXPECT_EQ(list.last, nc);

  list.unlink(nb);
  EXPECT_EQ(na->next, nc);
  EXPECT_EQ(nc->prev, na);
  EXPECT_EQ(nb->next, nc);  // a walk standing on b still steps on to c
  EXPECT_EQ(nb->prev, na);

  list.unlink(nc);
  EXPECT_EQ(list.last, na);
  list.unlink(na);
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_EQ(list.last, &list);
  delete na;
  delete nb;
  delete nc;
}

TEST(MainList, StaysOrderedByIdAndQueuesEveryLinkedId) {
  enigma_user::instance_id.clear();
  PlainInstance a(100005, 0), b(100002, 0), c(100009, 0);
  winstance_list_iterator* ha = link_instance(&a);
  winstance_list_iterator* hb = link_instance(&b);
  winstance_list_iterator* hc = link_instance(&c);
  std::vector<int> ids;
  for (auto& entry : instance_list) ids.push_back(entry.first);
  EXPECT_EQ(ids, (std::vector<int>{100002, 100005, 100009}));
  EXPECT_EQ(enigma_user::instance_id, (std::deque<int>{100005, 100002, 100009}));
  EXPECT_EQ(*fetch_inst_iter_by_int(100005), &a);
  EXPECT_EQ(fetch_instance_by_int(100006), nullptr);
  EXPECT_EQ(fetch_instance_by_int(enigma_user::all), &b);

  unlink_main(ha);
  EXPECT_EQ(fetch_instance_by_int(100005), nullptr);
  unlink_main(hb);
  unlink_main(hc);
  for (auto* h : {ha, hb, hc}) winstance_list_iterator_delete(h);
  EXPECT_TRUE(instance_list.empty());
}

TEST(TempEventScope, MakesTheInstanceCurrentAndRestores) {
  PlainInstance a(100001, 0), b(100002, 0);
  inst_iter* before = instance_event_iterator;
  {
    temp_event_scope outer(&a);
    EXPECT_EQ(current_instance(), &a);
    {
      temp_event_scope inner(&b);
      EXPECT_EQ(current_instance(), &b);
      EXPECT_EQ(instance_other, &b);
    }
    EXPECT_EQ(current_instance(), &a);
  }
  EXPECT_EQ(instance_event_iterator, before);
}

TEST(DepthLayers, FloorOfTheDepthAndDeepestFirst) {
  PlainInstance a(100001, 0), b(100002, 0), c(100003, 0);
  a.depth.init(-0.5, &a);
  b.depth.init(10.9f, &b);
  c.depth.init(0, &c);
  EXPECT_EQ(double(a.depth), -1);
  EXPECT_EQ(double(b.depth), 10);
  std::vector<double> order;
  for (auto& layer : drawing_depths) order.push_back(layer.first);
  EXPECT_EQ(order, (std::vector<double>{10, 0, -1}));

  a.depth = 10;  // moves between layers
  EXPECT_EQ(drawing_depths.count(-1), 0u);
  EXPECT_EQ(drawing_depths[10].insts, (std::vector<object_graphics*>{&b, &a}));
  c.depth = std::nan("");  // has no place in the order: counts as 0
  EXPECT_EQ(drawing_depths[0].insts, std::vector<object_graphics*>{&c});
  a.depth.remove();
  b.depth.remove();
  c.depth.remove();
  EXPECT_TRUE(drawing_depths.empty());
}

TEST(Alarm, OneAlarmArrayThroughTheCast) {
  PlainInstance a(100001, 0);
  extension_alarm* alarm = extension_cast::as_extension_alarm(&a);
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->alarm.rval, -1);
  EXPECT_EQ(extension_cast::as_extension_alarm(nullptr), nullptr);
}

TEST(Motion, SpeedSettersKeepDirectionAndSpeedInStep) {
  PlainInstance a(100001, 0);
  a.hspeed = 3;
  a.vspeed = -4;
  EXPECT_DOUBLE_EQ(a.speed, 5);
  EXPECT_NEAR(a.direction, 53.1301, 1e-4);
  a.x = a.y = 0;
  propagate_locals(&a);
  EXPECT_DOUBLE_EQ(a.x, 3);
  EXPECT_DOUBLE_EQ(a.y, -4);

  PlainInstance b(100002, 0);
  b.gravity = 1;  // pulls downwards (270 degrees)
  propagate_locals(&b);
  EXPECT_NEAR(double(b.vspeed), 1, 1e-12);
  EXPECT_NEAR(b.y, 1, 1e-12);
  b.friction = 0.25;
  propagate_locals(&b);
  EXPECT_NEAR(b.speed, 1.75, 1e-12);  // friction first, then gravity again
}

TEST(FramePacer, KeepsAnExactAverageAndRestartsWhenFarBehind) {
  FramePacer pacer(3000);  // 3000 ticks per second: 100 ticks per step at 30
  pacer.set_rate(30);
  EXPECT_EQ(pacer.wait_ticks(0), 0);
  pacer.step_taken(0);
  EXPECT_EQ(pacer.wait_ticks(40), 60);
  pacer.step_taken(130);  // woke 30 late: the next deadline still is 200
  EXPECT_EQ(pacer.wait_ticks(130), 70);
  pacer.step_taken(900);  // far behind: no burst of catch-up steps
  EXPECT_EQ(pacer.wait_ticks(900), 100);
}

TEST(Viewport, ScalesToTheWindow) {
  struct Case {
    int rw, rh, cw, ch, scale;
    Viewport want;
  };
  const Case cases[] = {
      {640, 480, 640, 480, -1, {0, 0, 640, 480}},
      {640, 480, 1280, 480, -1, {320, 0, 640, 480}},  // one factor, aspect kept, centred
      {640, 480, 320, 480, -1, {0, 120, 320, 240}},
      {640, 480, 1280, 960, 0, {0, 0, 1280, 960}},  // stretched
      {640, 480, 1280, 960, 50, {480, 360, 320, 240}},
  };
  for (const Case& c : cases) {
    const Viewport v = scaled_viewport(c.rw, c.rh, c.cw, c.ch, c.scale);
    EXPECT_EQ(std::vector<int>({v.x, v.y, v.w, v.h}),
              std::vector<int>({c.want.x, c.want.y, c.want.w, c.want.h}));
  }
}

TEST(WindowStyle, BorderIconsAndSizing) {
  const DWORD game = window_style(true, true, false, false);
  EXPECT_EQ(game & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            DWORD(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
  EXPECT_EQ(game & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  EXPECT_NE(window_style(true, true, true, false) & WS_THICKFRAME, 0u);
  EXPECT_EQ(window_style(true, false, false, false) & WS_SYSMENU, 0u);
  EXPECT_EQ(window_style(false, true, false, false) & WS_CAPTION, 0u);
  EXPECT_EQ(window_style(true, true, false, true) & WS_CAPTION, 0u);
}

TEST(SpriteCorners, OriginScaleAndCounterClockwiseTurn) {
  double c[8];
  sprite_corners(32, 16, 16, 8, 100, 50, 1, 1, 0, c);
  EXPECT_EQ(std::vector<double>(c, c + 8), (std::vector<double>{84, 42, 116, 42, 116, 58, 84, 58}));
  sprite_corners(10, 10, 0, 0, 0, 0, 2, 1, 90, c);
  // turned a quarter counter-clockwise on a y-down screen: the top edge points up
  EXPECT_NEAR(c[2], 0, 1e-9);
  EXPECT_NEAR(c[3], -20, 1e-9);
}

// A block as the packer writes it.
struct BlockWriter {
  std::vector<std::uint8_t> bytes;
  BlockWriter() {
    for (char c : {'T', 'R', 'B', '1'}) bytes.push_back(c);
  }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
  }
  void packed(const std::vector<std::uint8_t>& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> out(size);
    compress(out.data(), &size, raw.data(), uLong(raw.size()));
    u32(std::uint32_t(size));
    bytes.insert(bytes.end(), out.begin(), out.begin() + size);
  }
};

std::vector<std::uint8_t> sample_block(int font_count) {
  BlockWriter w;
  w.u32(1);  // sprites
  w.u32(3);
  w.u32(2);
  w.u32(1);
  w.u32(1);
  w.u32(0);
  w.u32(2);
  w.packed({1, 2, 3, 4, 5, 6, 7, 8});
  w.packed({9, 9, 9, 9, 8, 8, 8, 8});
  w.u32(0);  // sounds
  w.u32(1);  // backgrounds
  w.u32(0);
  w.u32(1);
  w.u32(1);
  w.packed({10, 20, 30, 40});
  w.u32(0);  // paths
  w.u32(std::uint32_t(font_count));
  for (int f = 0; f < font_count; ++f) {
    w.u32(0);
    w.u32(2);
    w.u32(1);  // font 0, 2 x 1 atlas
    w.packed({0, 255});
    w.u32(65);
    w.u32(1);  // one range: 'A'
    for (int v : {0, 0, 2, 1, 0, 0, 3}) w.u32(std::uint32_t(v));
  }
  return w.bytes;
}

TEST(ResourceBlock, ReadsSpritesBackgroundsAndFonts) {
  clear_resources();
  rawfontcount = 1;
  std::string error;
  ASSERT_TRUE(load_resource_block(sample_block(1), &error)) << error;
  EXPECT_EQ(enigma_user::sprite_get_number(3), 2);
  EXPECT_EQ(enigma_user::sprite_get_number(0), 0);
  ASSERT_NE(sprite_get(3), nullptr);
  EXPECT_EQ(sprite_get(3)->subimages[1].pixels[0], 9);
  ASSERT_NE(background_get(0), nullptr);
  EXPECT_EQ(background_get(0)->pixels, (std::vector<std::uint8_t>{10, 20, 30, 40}));
  ASSERT_NE(font_get(0), nullptr);
  EXPECT_EQ(font_get(0)->name, "font");
  ASSERT_EQ(font_get(0)->ranges.size(), 1u);
  EXPECT_EQ(font_get(0)->ranges[0].first, 65);
  EXPECT_EQ(font_get(0)->ranges[0].glyphs[0].advance, 3);
  EXPECT_EQ(font_get(0)->atlas.pixels[7], 255);
}

TEST(ResourceBlock, FontCountMismatchLoadsNoFontAndSaysSo) {
  clear_resources();
  raised_messages.clear();
  rawfontcount = 1;
  ASSERT_TRUE(load_resource_block(sample_block(0), nullptr));
  EXPECT_EQ(font_get(0), nullptr);
  EXPECT_EQ(raised_messages.size(), 1u);
  EXPECT_NE(sprite_get(3), nullptr);
}

TEST(ResourceBlock, RejectsDamagedBlocks) {
  rawfontcount = 1;
  std::vector<std::uint8_t> block = sample_block(1);
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {},
      {'X', 'R', 'B', '1', 0, 0, 0, 0},
      std::vector<std::uint8_t>(block.begin(), block.begin() + 40),  // cut short
  };
  for (const auto& bytes : damaged) {
    clear_resources();
    EXPECT_FALSE(load_resource_block(bytes, nullptr));
  }
  block[30] ^= 0xFF;  // inside the first packed subimage
  clear_resources();
  EXPECT_FALSE(load_resource_block(block, nullptr));
}

std::string error_of(const std::vector<std::uint8_t>& block) {
  std::string error;
  EXPECT_FALSE(load_resource_block(block, &error));
  return error;
}

TEST(ResourceBlock, NamesTheFirstThingThatIsWrong) {
  rawfontcount = 1;
  const std::vector<std::uint8_t> whole = sample_block(1);
  for (std::size_t size = 4; size < whole.size(); ++size)
    EXPECT_EQ(error_of({whole.begin(), whole.begin() + size}), "the block is cut short") << size;

  const struct {
    std::size_t offset;
    const char* error;
  } flips[] = {
      {15, "an image has an impossible size"},  // the sprite's width
      {12, "an image's data is damaged"},       // ... no longer fits its pixels
      {40, "an image's data is damaged"},       // inside the first packed subimage
  };
  for (const auto& flip : flips) {
    std::vector<std::uint8_t> block = whole;
    block[flip.offset] ^= 0xFF;
    EXPECT_EQ(error_of(block), flip.error) << flip.offset;
  }

  BlockWriter with_a_sound;
  for (int field : {0, 1, 0, 0, 0}) with_a_sound.u32(field);
  EXPECT_EQ(error_of(with_a_sound.bytes), "sounds are not supported");
}

TEST(ResourceBlock, MemoryFollowsTheDataNotTheClaimedSize) {
  BlockWriter claim;  // one sprite with one subimage of 1 GiB
  for (int field : {1, 3, 16384, 16384, 0, 0, 1}) claim.u32(field);
  largest_allocation = 0;
  EXPECT_EQ(error_of(claim.bytes), "the block is cut short");
  claim.packed({1, 2, 3, 4});
  EXPECT_EQ(error_of(claim.bytes), "an image's data is damaged");
  EXPECT_LT(largest_allocation, 1u << 20);

  // A large image that is really there still loads.
  rawfontcount = 0;
  const std::vector<std::uint8_t> pixels(1000 * 1000 * 4, 7);
  BlockWriter large;
  for (int field : {0, 0, 1, 0, 1000, 1000}) large.u32(field);
  large.packed(pixels);
  for (int field : {0, 0}) large.u32(field);
  ASSERT_TRUE(load_resource_block(large.bytes, nullptr));
  EXPECT_TRUE(background_get(0)->pixels == pixels);
}

}  // namespace
