// The game's window under Wine: title, style, client size and the first frame, and the
// two ways a player ends the loop. Each scenario runs in a process of its own (see
// CMakeLists.txt), as the engine starts once per process.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "game_classes.h"
#include "game_data.h"
#include "game_loop.h"
#include "window.h"

namespace {

// A fresh %TEMP% for the library file that the start-up writes.
class private_temp {
 public:
  private_temp() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"tandrel-game-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
    SetEnvironmentVariableW(L"TEMP", path_.c_str());
  }
  ~private_temp() {
    // The library stays loaded until the process ends; what cannot go now is left.
    DeleteFileW((path_ + L"\\libtandrel32.dll").c_str());
    RemoveDirectoryW(path_.c_str());
  }

 private:
  std::wstring path_;
};

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(enigma::window_initialize());
    ASSERT_TRUE(enigma::initialize_everything());
    // Keep the dialog tour from starting while the window is examined.
    static_cast<enigma::OBJ_obj_example*>(enigma::fetch_instance_by_int(100001))->alarm[0] = -1.0;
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
  private_temp temp_;
};
bool GameWindow::timed_out = false;

std::string hex(int colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", colour);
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
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right - client.left, 640);
  EXPECT_EQ(client.bottom - client.top, 480);

  // The window shows its first frames only once the display has mapped it: step until the
  // room's grey shows, within a generous deadline.
  HDC dc = GetDC(window);
  const DWORD deadline = GetTickCount() + 20000;
  do {
    enigma::handle_messages(nullptr);
    enigma::ENIGMA_events();
    Sleep(30);
  } while (GetPixel(dc, 100, 100) != 0xC0C0C0 && GetTickCount() < deadline);
  // bkg_example stretched 4 x over the room: its clear top-left quarter shows the room's
  // grey; its coloured quarters meet at the middle of the window.
  struct Probe { int x, y, colour; };
  const Probe probes[] = {
      {100, 100, 0xC0C0C0}, {316, 100, 0xC0C0C0}, {324, 100, 0xA05A28},
      {600, 20, 0xA05A28},  {100, 400, 0x2878C8}, {316, 236, 0xC0C0C0},
      {500, 400, 0x46963C}, {324, 244, 0x46963C},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(hex(int(GetPixel(dc, p.x, p.y))), hex(p.colour)) << p.x << "," << p.y;

  // Without automatic redraw a step draws nothing.
  enigma_user::automatic_redraw = false;
  enigma_user::background_color = 0x0000FF;
  enigma::ENIGMA_events();
  enigma::handle_messages(nullptr);
  Sleep(100);
  EXPECT_EQ(hex(int(GetPixel(dc, 100, 100))), hex(0xC0C0C0));
  enigma_user::automatic_redraw = true;
  ReleaseDC(window, dc);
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
