// The windows the tour must show, in order, for each way of answering it.
#ifndef TANDREL_TESTS_E2E_TOUR_EXPECTATIONS_H
#define TANDREL_TESTS_E2E_TOUR_EXPECTATIONS_H

#include <string>
#include <vector>

#include "tour_run.h"

namespace tandrel_e2e {

struct Expected {
  tour::Kind kind = tour::Kind::kOther;
  std::wstring title;  // empty for a chooser whose title is the system's own
  // Message boxes: the text. Input boxes: the prompt. File dialogs: the name field.
  // Folder browsers: the text above the tree. Colour dialogs: unused.
  std::wstring text;
  std::vector<std::wstring> buttons;  // message boxes: the labels, in order
  bool path = false;                  // the text is a path (compared ignoring case)
  std::wstring field;                 // input boxes: the default shown
  bool masked = false;                // input boxes: characters shown as U+25CF
};

// Every box confirmed, "Ignore" in the error box: the 40 windows (without the save
// dialogs' overwrite questions).
std::vector<Expected> confirmed_tour(const std::wstring& picks);

// Every box refused or cancelled, "Ignore" in the error box: the 30 windows.
std::vector<Expected> cancelled_tour();

// Checks the windows against the expectations (each difference is a test failure);
// the prompts of the save dialogs are left out first and returned.
std::vector<tour::TourWindow> check_tour(const tour::TourResult& result,
                                         const std::vector<Expected>& expected);

}  // namespace tandrel_e2e

#endif
