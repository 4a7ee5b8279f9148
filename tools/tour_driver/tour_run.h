// One run of the game under the driver: start it, answer every window it opens, wait for
// its end.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_TOUR_RUN_H
#define TANDREL_TOOLS_TOUR_DRIVER_TOUR_RUN_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "process.h"
#include "tour_answers.h"
#include "tour_window.h"

namespace tour {

struct TourOptions {
  automation::ProcessStart game;  // the output file is set by the run when left empty
  Scenario scenario = Scenario::kConfirm;
  std::wstring picks;          // an existing folder for the files the choosers pick
  std::wstring shots;          // a folder for each window's PNG (empty: no pictures)
  DWORD timeout_ms = 300000;   // the whole run
  uint32_t marker = 0xFF00FF;  // RGB counted in the title bar's icon corner
  std::function<void(const std::string&)> print;  // each line as it happens (may be empty)
};

struct TourResult {
  std::wstring error;  // why the run could not start, or which window had to be forced shut
  bool game_window_seen = false;
  HWND game_window = nullptr;
  RECT game_rect = {};      // where the game window was when the first dialog opened
  std::wstring game_title;  // the game window's title when the first dialog opened or at the end
  bool escape_sent = false;
  std::vector<TourWindow> windows;
  int exit_code = -1;  // -1: the game did not end in time
  std::string output;  // the game's console output
};

TourResult run_tour(const TourOptions& options);

// A small PNG image of one colour (for the picked files and a test's icon.png).
bool write_solid_png(const std::wstring& path, int width, int height, uint32_t rgb);

}  // namespace tour

#endif
