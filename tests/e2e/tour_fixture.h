// What every end-to-end case shares: the game's path, fresh folders for one run, and
// the run itself.
#ifndef TANDREL_TESTS_E2E_TOUR_FIXTURE_H
#define TANDREL_TESTS_E2E_TOUR_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files.h"
#include "tour_run.h"
#include "utf.h"

namespace tandrel_e2e {

// The game program, from the command line.
void set_game_path(const std::wstring& path);
const std::wstring& game_path();

// One run's folders: the game's working folder, its TEMP, the files the choosers pick,
// the window pictures.
class TourCase : public ::testing::Test {
 protected:
  void SetUp() override;

  tour::TourResult run(tour::Scenario scenario);
  // Puts an icon.png of the marker colour into the working folder.
  void add_icon();
  // Points TEMP at a folder that does not exist, so the library file cannot be written.
  void take_temp_away();

  std::unique_ptr<automation::TempDir> root_;
  std::wstring work_, temp_, picks_, shots_;
  static constexpr uint32_t kMarker = 0xFF00FF;
};

}  // namespace tandrel_e2e

#endif
