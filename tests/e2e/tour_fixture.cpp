/*
 * Gives each end-to-end case a fresh folder tree and starts the game in it. The game's path must
 * be set before the tests run, or SetUp() fails and the case's body is skipped. run() takes the
 * folder members as they are at that moment, so add_icon() and take_temp_away() have an effect
 * only when called before it.
 */
#include "tour_fixture.h"

#include <cstdio>

namespace tandrel_e2e {
namespace {
// Built on first use, so the path does not depend on the order in which static objects are
// initialised.
std::wstring& stored_game_path() {
  static std::wstring path;
  return path;
}
}  // namespace

void set_game_path(const std::wstring& path) { stored_game_path() = path; }
const std::wstring& game_path() { return stored_game_path(); }

void TourCase::SetUp() {
  ASSERT_FALSE(game_path().empty()) << "the game's path is the first argument";
  ASSERT_NE(GetFileAttributesW(game_path().c_str()), INVALID_FILE_ATTRIBUTES)
      << "no game at " << automation::utf8(game_path());
  root_ = std::make_unique<automation::TempDir>();
  work_ = root_->file(L"work");
  temp_ = root_->file(L"temp");
  picks_ = root_->file(L"picks");
  shots_ = root_->file(L"shots");
  for (const std::wstring* dir : {&work_, &temp_, &picks_, &shots_})
    ASSERT_TRUE(CreateDirectoryW(dir->c_str(), nullptr));
}

tour::TourResult TourCase::run(tour::Scenario scenario) {
  tour::TourOptions options;
  options.game.program = game_path();
  options.game.directory = work_;
  options.game.temp = temp_;
  options.scenario = scenario;
  options.picks = picks_;
  options.shots = shots_;
  options.marker = kMarker;
  options.timeout_ms = 240000;
  options.print = [](const std::string& line) {
    std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
  };
  tour::TourResult result = tour::run_tour(options);
  if (!result.output.empty()) std::fprintf(stderr, "  game output: %s\n", result.output.c_str());
  return result;
}

void TourCase::add_icon() {
  ASSERT_TRUE(tour::write_solid_png(work_ + L"\\icon.png", 32, 32, kMarker));
}

// Neither "missing" nor the folder in it is created, so a file cannot be created at this path
// unless both are made first.
void TourCase::take_temp_away() { temp_ = root_->file(L"missing\\temp"); }

}  // namespace tandrel_e2e
