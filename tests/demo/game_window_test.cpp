// The game's window under Wine: title, style, client size and the first frame, and the
// two ways a player ends the loop. Each scenario runs in a process of its own (see
// CMakeLists.txt), as the engine starts once per process.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dialog_driver.h"
#include "files.h"
#include "game_classes.h"
#include "game_data.h"
#include "game_fixture.h"
#include "game_loop.h"
#include "input.h"
#include "libtandrel.h"
#include "window.h"

namespace {

using namespace tandrel_test;

constexpr COLORREF kRoomGrey = 0xC0C0C0;

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableW(L"TEMP", temp_.path().c_str());
    ASSERT_TRUE(enigma::window_initialize());
    ASSERT_TRUE(enigma::initialize_everything());
    // Keep the dialog tour from starting while the window is examined.
    demo_test::instance(100001)->alarm[0] = -1.0;
  }
  static COLORREF pixel(int x, int y) {
    HDC dc = GetDC(enigma::hWnd);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(enigma::hWnd, dc);
    return color;
  }
  // The window shows its first frames only once the display has mapped it.
  static bool step_until_the_room_shows() {
    return wait_until([] {
      enigma::handle_messages();
      enigma::ENIGMA_events();
      return pixel(100, 100) == kRoomGrey;
    });
  }
  void TearDown() override {
    enigma::game_ending();
    enigma::window_destroy();
  }
  // Runs the loop; a timer ends it after `deadline_ms` should nothing else do so.
  bool loop_ends_by_itself(int deadline_ms) {
    timed_out = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, deadline_ms, on_deadline);
    enigma::run_main_loop();
    KillTimer(nullptr, timer);
    return !timed_out;
  }
  static void CALLBACK on_deadline(HWND, UINT, UINT_PTR, DWORD) {
    timed_out = true;
    enigma_user::game_end();
  }
  static bool timed_out;
  TempDir temp_;  // for the library file that the start-up writes
};
bool GameWindow::timed_out = false;

std::string hex(int color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", color);
  return text;
}

TEST_F(GameWindow, TitleStyleSizeAndFirstFrame) {
  HWND window = enigma::hWnd;
  ASSERT_NE(window, nullptr);
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Tandrel");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_VISIBLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right - client.left, 640);
  EXPECT_EQ(client.bottom - client.top, 480);

  ASSERT_TRUE(step_until_the_room_shows());
  // bkg_example stretched 4 x over the room: its clear top-left quarter shows the room's
  // grey; its coloured quarters meet at the middle of the window.
  struct Probe {
    int x, y, color;
  };
  const Probe probes[] = {
      {100, 100, 0xC0C0C0}, {316, 100, 0xC0C0C0}, {324, 100, 0xA05A28}, {600, 20, 0xA05A28},
      {100, 400, 0x2878C8}, {316, 236, 0xC0C0C0}, {500, 400, 0x46963C}, {324, 244, 0x46963C},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(hex(int(pixel(p.x, p.y))), hex(p.color)) << p.x << "," << p.y;

  // Without automatic redraw a step draws nothing.
  enigma_user::automatic_redraw = false;
  enigma_user::background_color = 0x0000FF;
  enigma::ENIGMA_events();
  enigma::handle_messages();
  Sleep(100);
  EXPECT_EQ(hex(int(pixel(100, 100))), hex(0xC0C0C0));
  enigma_user::automatic_redraw = true;
}

TEST_F(GameWindow, CloseBoxEndsTheLoop) {
  PostMessageW(enigma::hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(loop_ends_by_itself(20000));
}

TEST_F(GameWindow, EscapeEndsTheLoop) {
  PostMessageW(enigma::hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(loop_ends_by_itself(20000));
  EXPECT_TRUE(enigma::game_isending);
}

TEST_F(GameWindow, EveryNewPressCountsOnceAndAutoRepeatNever) {
  struct Key {
    UINT message;
    LPARAM state;
  };
  const Key down = {WM_KEYDOWN, 0x00000001}, repeat = {WM_KEYDOWN, 0x40000001},
            up = {WM_KEYUP, LPARAM(0xC0000001)}, focus_lost = {WM_KILLFOCUS, 0};
  const struct {
    const char* name;
    std::vector<Key> keys;
    bool pressed;
  } steps[] = {
      {"tapped between two steps", {down, up}, true},
      {"nothing since", {}, false},
      {"pressed and held", {down, repeat}, true},
      {"still held", {repeat}, false},
      {"released and pressed again", {up, down}, true},
      {"released in another window, pressed again here", {focus_lost, down}, true},
      {"released", {up}, false},
      {"held since it closed a dialog", {repeat}, false},
  };
  for (const auto& step : steps) {
    for (const Key& key : step.keys) SendMessageW(enigma::hWnd, key.message, 'A', key.state);
    EXPECT_EQ(enigma_user::keyboard_check_pressed('A'), step.pressed) << step.name;
    enigma::input_push();
  }
}

TEST_F(GameWindow, TheRoomShowsAgainWhileTheGameWaitsInADialog) {
  ASSERT_TRUE(step_until_the_room_shows());
  // A redraw, as opposed to the last frame shown again, would paint this.
  enigma_user::background_color = 0x0000FF;
  std::string large;
  for (int line = 0; line < 18; ++line)
    large += "This box covers most of the room, from one side to the other.\n";
  const int x = 220, y = 140;  // under the large box, clear of the small one
  DialogDriver driver({
      press(IDOK,
            [&](HWND, DialogInfo& box) {
              POINT covered = {x, y};
              ClientToScreen(enigma::hWnd, &covered);
              EXPECT_TRUE(PtInRect(&box.rect, covered));
            }),
      press(IDOK,
            [&](HWND, DialogInfo&) {
              EXPECT_TRUE(wait_until([&] { return pixel(x, y) == kRoomGrey; }, 20000))
                  << hex(pixel(x, y));
            }),
  });
  enigma_user::show_message(large);
  enigma_user::show_message("small");
}

TEST_F(GameWindow, AnInstanceThatLeavesDuringTheDrawWalkIsNotDrawn) {
  std::vector<int> drawn;
  for (int id : {200001, 200002, 200003, 200004})
    (new demo_test::ProbeInstance(id))->on_draw = [&](demo_test::ProbeInstance* self) {
      drawn.push_back(self->id);
      enigma_user::instance_destroy(200002);
      enigma_user::instance_deactivate_object(200003);
    };
  enigma::ENIGMA_events();
  EXPECT_EQ(drawn, (std::vector<int>{200001, 200004}));
}

// Were the tour's error box to end the process instead, this case would leave no report.
TEST_F(GameWindow, ClosingItInMidTourEndsTheGameThroughItsOwnEnding) {
  demo_test::instance(100001)->alarm[0] = 1.0;
  DialogDriver driver(act([](HWND, DialogInfo&) { press_close_box(enigma::hWnd); }));
  EXPECT_TRUE(loop_ends_by_itself(60000));
  EXPECT_TRUE(enigma::game_isending) << "the tour ran to its end";
}

TEST_F(GameWindow, KeepsSteppingWithoutTheFocus) {
  static int steps;
  steps = 0;
  enigma::extension_update_hooks.push_back([] {
    if (++steps == 5) enigma_user::game_end();
  });
  SetForegroundWindow(GetDesktopWindow());
  SetFocus(nullptr);
  EXPECT_TRUE(loop_ends_by_itself(20000));
  EXPECT_EQ(steps, 5);
  enigma::extension_update_hooks.clear();
}

}  // namespace
