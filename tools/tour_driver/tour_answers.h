// How the driver answers each window of the tour, by scenario.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_TOUR_ANSWERS_H
#define TANDREL_TOOLS_TOUR_DRIVER_TOUR_ANSWERS_H

#include <windows.h>

#include <string>

#include "tour_window.h"

namespace tour {

enum class Scenario {
  kConfirm,  // every box confirmed, "Ignore" in the error box, answers given
  kCancel,   // every box refused or cancelled, "Ignore" in the error box
  kAbort,    // as confirm, but "Abort" in the error box
  kEscape,   // one tap of Escape as soon as the game window exists; any box refused
  kClose,    // as confirm, but the game window is closed while the first question is open
};

bool parse_scenario(const std::string& name, Scenario* scenario);
const char* scenario_name(Scenario scenario);

// The numbers typed into the two number boxes in the confirm scenario.
extern const wchar_t kTypedInteger[];
extern const wchar_t kTypedPasscode[];
// The files the choosers pick, in the picks folder.
extern const wchar_t kPickFirst[];
extern const wchar_t kPickSecond[];

struct AnswerContext {
  Scenario scenario = Scenario::kConfirm;
  HANDLE process = nullptr;  // the game, for reading and writing its memory
  std::wstring picks;        // the folder that holds the files to choose (and is chosen)
  int inputs_seen = 0;
  int files_seen = 0;
};

// Answers the window as the scenario says, and notes in `window.answer` what it did.
void answer_window(AnswerContext& context, HWND dialog, TourWindow& window);

// The answer to a window that stays open after it was answered.
void close_stuck_window(HWND dialog, TourWindow& window);

}  // namespace tour

#endif
