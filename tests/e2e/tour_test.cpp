// The demo game from start to end under Wine, its windows answered from this process.
#include <gtest/gtest.h>

#include "tour_expectations.h"
#include "tour_fixture.h"

namespace tandrel_e2e {
namespace {

using tour::IconSource;
using tour::Kind;
using tour::Scenario;

std::string u8(const std::wstring& w) { return automation::utf8(w); }

// "MZ" is the signature that opens a Windows executable or DLL, so this tells a real library from
// an empty or unrelated file. At least three bytes are required.
bool file_starts_with_mz(const std::wstring& path) {
  std::string bytes = automation::read_file(path);
  return bytes.size() > 2 && bytes[0] == 'M' && bytes[1] == 'Z';
}

// The library's windows, that is: the save dialogs' overwrite questions are the system's.
void expect_icons(const tour::TourResult& result, IconSource icon) {
  for (const tour::TourWindow& w : result.windows) {
    if (w.kind == Kind::kPrompt) continue;
    // The std::string on one side makes this compare the names' characters, and a failure then
    // prints both names.
    EXPECT_EQ(tour::icon_source_name(w.icon), std::string(tour::icon_source_name(icon)))
        << "window " << w.index << " (" << tour::kind_name(w.kind) << ", " << w.marker_pixels
        << " marker pixels)";
  }
}

TEST_F(TourCase, EveryBoxConfirmedShowsFortyWindowsAndEchoesEachAnswer) {
  tour::TourResult result = run(Scenario::kConfirm);
  // Stops here if the run itself failed, since the recorded windows would then prove nothing about
  // the game.
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  EXPECT_TRUE(result.game_window_seen);
  EXPECT_EQ(u8(result.game_title), "Tandrel");
  std::vector<tour::TourWindow> prompts = check_tour(result, confirmed_tour(picks_));
  // Each save dialog asked once whether to replace the chosen file, and was told yes.
  ASSERT_EQ(prompts.size(), 2u);
  for (const tour::TourWindow& p : prompts) {
    // index counts from 1, so the prompt itself sits at index - 1 and the window before it at
    // index - 2. The first save dialog is window 29, its prompt has index 30, and the dialog is
    // found at windows[28].
    const tour::TourWindow& before = result.windows[size_t(p.index) - 2];
    EXPECT_EQ(tour::kind_name(before.kind), std::string("file")) << tour::describe(p);
    EXPECT_EQ(p.info.owner, before.info.hwnd) << tour::describe(p);
    // 6 is IDYES, the system's id for the Yes button.
    EXPECT_NE(p.answer.find("press 6"), std::string::npos) << tour::describe(p);
  }
  expect_icons(result, IconSource::kOwner);
  EXPECT_EQ(result.exit_code, 0);
  // The 32-bit library stays in the game's TEMP.
  EXPECT_TRUE(file_starts_with_mz(temp_ + L"\\libtandrel32.dll"));
}

TEST_F(TourCase, EveryBoxCancelledShowsThirtyWindows) {
  tour::TourResult result = run(Scenario::kCancel);
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  std::vector<tour::TourWindow> prompts = check_tour(result, cancelled_tour());
  // A cancelled save dialog chooses no file, so there is nothing to ask about overwriting.
  EXPECT_TRUE(prompts.empty());
  expect_icons(result, IconSource::kOwner);
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(TourCase, AbortInTheErrorBoxEndsTheGameAtOnce) {
  tour::TourResult result = run(Scenario::kAbort);
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  std::vector<Expected> first = confirmed_tour(picks_);
  // The confirmed list serves because the boxes before the error box are answered alike. Its
  // twelfth entry, the echo of the error box, is cut off: check_tour() also compares the count, so
  // a window opened after Abort fails the test.
  first.resize(11);  // up to and with the error box
  check_tour(result, first);
  // back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(result.windows.empty());
  const tour::TourWindow& last = result.windows.back();
  EXPECT_EQ(last.answer, "press 1 \"Abort\"");
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(TourCase, EscapeDuringTheCountdownEndsTheGameWithoutADialog) {
  tour::TourResult result = run(Scenario::kEscape);
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  EXPECT_TRUE(result.game_window_seen);
  // Without this check the empty window list could also come from a run in which the key was never
  // sent.
  EXPECT_TRUE(result.escape_sent);
  EXPECT_TRUE(result.windows.empty()) << result.windows.size() << " windows opened";
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(TourCase, ClosingTheGameWindowInMidTourLeavesNothingToAnswer) {
  tour::TourResult result = run(Scenario::kClose);
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  std::vector<Expected> first = confirmed_tour(picks_);
  // The fifth window is "Yes or no?", after two boxes with their echoes. The count check in
  // check_tour() makes sure that no echo follows once the game window is closed.
  first.resize(5);  // up to and with the first question
  check_tour(result, first);
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(TourCase, IconPngInTheWorkingFolderIsEveryDialogsIcon) {
  // Must come before run(), so that the picture is already in the working folder when the game
  // starts.
  add_icon();
  tour::TourResult result = run(Scenario::kCancel);
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  // The cancelled tour has no overwrite prompts, so these 30 are all dialogs of the library and
  // expect_icons() skips none of them.
  EXPECT_EQ(result.windows.size(), 30u);
  expect_icons(result, IconSource::kImage);
  // Every kind of dialog was among them.
  for (Kind kind : {Kind::kMessage, Kind::kInput, Kind::kFile, Kind::kFolder, Kind::kColor}) {
    // The icon check passes trivially for a kind that never appeared, so each kind must be found
    // at least once.
    bool seen = false;
    for (const tour::TourWindow& w : result.windows) seen = seen || w.kind == kind;
    EXPECT_TRUE(seen) << tour::kind_name(kind);
  }
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(TourCase, WithoutTheLibraryTheTourShowsNothingAndTheEngineSaysWhy) {
  // Redirects TEMP before the start; the game's environment is fixed once it runs.
  take_temp_away();
  tour::TourResult result = run(Scenario::kConfirm);
  // The run as such must still succeed: the game opens its window and exits with 0, it just shows
  // no dialogs.
  ASSERT_TRUE(result.error.empty()) << u8(result.error);
  EXPECT_TRUE(result.game_window_seen);
  EXPECT_TRUE(result.windows.empty()) << result.windows.size() << " windows opened";
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(GetFileAttributesW((temp_ + L"\\libtandrel32.dll").c_str()), INVALID_FILE_ATTRIBUTES);
  // The output must hold both complaints: the failed load and the calls to functions that were
  // therefore never defined.
  EXPECT_NE(result.output.find("Cannot load library \""), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Unknown external function called"), std::string::npos)
      << result.output;
}

}  // namespace
}  // namespace tandrel_e2e
