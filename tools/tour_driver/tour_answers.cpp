/*
 * Chooses and carries out the answer to one window, driven by the window's kind and the run's
 * scenario. answer_window sends message boxes, input boxes, file, folder and colour dialogs to
 * their own rule and closes whatever is left. The rules press buttons through one helper, which
 * also writes the words for the report. The context is shared across a run: its counters tell the
 * rules which input box or file dialog is open, so one context must see the windows in the order
 * they appear.
 */
#include "tour_answers.h"

#include <algorithm>

#include "dialog_fields.h"

namespace tour {

const wchar_t kTypedInteger[] = L"42";
const wchar_t kTypedPasscode[] = L"12.5";
const wchar_t kPickFirst[] = L"pick-a.png";
const wchar_t kPickSecond[] = L"pick-b.png";

namespace {

// Abort and close count as confirming here; they differ only in how answer_message treats certain
// boxes.
bool confirming(Scenario s) { return s != Scenario::kCancel && s != Scenario::kEscape; }

bool has_button(const TourWindow& window, int id) {
  std::vector<int> ids = window.info.button_ids();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the label from the controls read earlier and appends to the answer, for example: type
// "42", press 1 "OK".
void press(HWND dialog, TourWindow& window, int id, const std::string& before = "") {
  std::wstring label = window.info.button_text(id);
  window.answer += before + "press " + std::to_string(id) + " \"" + one_line(label) + "\"";
  automation::press_button(dialog, id);
}

// The error box is the OK/Cancel box whose OK button reads "Abort".
bool is_error_box(const TourWindow& window) {
  return has_button(window, IDOK) && has_button(window, IDCANCEL) &&
         window.info.button_text(IDOK) == L"Abort";
}

void answer_message(const AnswerContext& context, HWND dialog, TourWindow& window) {
  if (context.scenario == Scenario::kClose && has_button(window, IDYES)) {
    window.answer = "close the game window";
    automation::press_close_box(window.info.owner);
    return;
  }
  // Tested before the general order, which would pick IDOK here and so press Abort in every
  // confirming run.
  if (is_error_box(window)) {
    press(dialog, window, context.scenario == Scenario::kAbort ? IDOK : IDCANCEL);
    return;
  }
  // The first id present wins: a Yes/No/Cancel box gets Yes when confirming and Cancel when
  // refusing. IDOK ends the refusing list so that a box with nothing but OK still gets an answer.
  static const int confirm_order[] = {IDYES, IDRETRY, IDOK, IDCANCEL};
  static const int refuse_order[] = {IDCANCEL, IDNO, IDOK};
  if (confirming(context.scenario)) {
    for (int id : confirm_order)
      if (has_button(window, id)) return press(dialog, window, id);
  } else {
    for (int id : refuse_order)
      if (has_button(window, id)) return press(dialog, window, id);
  }
  window.answer = "close";
  automation::press_close_box(dialog);
}

void answer_input(AnswerContext& context, HWND dialog, TourWindow& window) {
  // Counts before the cancel check, so refused boxes advance it too. It starts at 0, so 2 and 3
  // below are the third and fourth input boxes, given 42 and 12.5.
  const int n = context.inputs_seen++;
  if (!confirming(context.scenario)) return press(dialog, window, IDCANCEL);
  HWND edit = GetDlgItem(dialog, 1000);
  // The text boxes keep their default; the number boxes get a number typed.
  if (n == 2 || n == 3) {
    std::wstring typed = n == 2 ? kTypedInteger : kTypedPasscode;
    type_text(edit, typed);
    return press(dialog, window, IDOK, "type \"" + one_line(typed) + "\", ");
  }
  press(dialog, window, IDOK, "keep \"" + one_line(automation::window_text(edit)) + "\", ");
}

std::wstring quoted(const std::wstring& name) { return L"\"" + name + L"\""; }

void answer_file(AnswerContext& context, HWND dialog, TourWindow& window) {
  const int n = context.files_seen++;
  if (!confirming(context.scenario)) return press(dialog, window, IDCANCEL);
  HWND edit = file_name_edit(dialog);
  const bool several = n == 2 || n == 3;
  if (!several) {
    std::wstring path = context.picks + L"\\" + kPickFirst;
    type_text(edit, path);
    return press(dialog, window, IDOK, "type \"" + one_line(path) + "\", ");
  }
  // Several names are typed relative to the folder shown: go there first.
  type_text(edit, context.picks);
  // OK on a folder path makes the dialog go there instead of closing. The names are typed even if
  // the wait fails, and the answer then says so.
  automation::press_button(dialog, IDOK);
  bool there = automation::wait_until(
      [&] { return same_folder(file_dialog_folder(context.process, dialog), context.picks); },
      15000, 50);
  std::wstring names = quoted(kPickFirst) + L" " + quoted(kPickSecond);
  type_text(edit, names);
  press(dialog, window, IDOK,
        "open \"" + one_line(context.picks) + "\"" + (there ? "" : " (not reached)") + ", type \"" +
            one_line(names) + "\", ");
}

void answer_folder(const AnswerContext& context, HWND dialog, TourWindow& window) {
  if (!confirming(context.scenario)) return press(dialog, window, IDCANCEL);
  bool selected = select_folder(context.process, dialog, context.picks);
  press(dialog, window, IDOK,
        std::string(selected ? "select" : "failed to select") + " \"" + one_line(context.picks) +
            "\", ");
}

}  // namespace

bool parse_scenario(const std::string& name, Scenario* scenario) {
  // Compares through scenario_name, so each spelling lives in one place; a new scenario must join
  // this list too. Without a match the output stays untouched.
  for (Scenario s : {Scenario::kConfirm, Scenario::kCancel, Scenario::kAbort, Scenario::kEscape,
                     Scenario::kClose})
    if (name == scenario_name(s)) {
      *scenario = s;
      return true;
    }
  return false;
}

const char* scenario_name(Scenario scenario) {
  switch (scenario) {
    case Scenario::kConfirm:
      return "confirm";
    case Scenario::kCancel:
      return "cancel";
    case Scenario::kAbort:
      return "abort";
    case Scenario::kEscape:
      return "escape";
    case Scenario::kClose:
      return "close";
  }
  return "?";
}

void answer_window(AnswerContext& context, HWND dialog, TourWindow& window) {
  switch (window.kind) {
    case Kind::kMessage:
    case Kind::kPrompt:
      return answer_message(context, dialog, window);
    case Kind::kInput:
      return answer_input(context, dialog, window);
    case Kind::kFile:
      return answer_file(context, dialog, window);
    case Kind::kFolder:
      return answer_folder(context, dialog, window);
    case Kind::kColor:
      return confirming(context.scenario) ? press(dialog, window, IDOK)
                                          : press(dialog, window, IDCANCEL);
    case Kind::kOther:
      break;
  }
  window.answer = "close";
  automation::press_close_box(dialog);
}

void close_stuck_window(HWND dialog, TourWindow& window) {
  // Appended, so the first answer stays on record.
  window.answer += "; still open, so closed";
  automation::press_close_box(dialog);
  automation::press_button(dialog, IDCANCEL);
}

}  // namespace tour
