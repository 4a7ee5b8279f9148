/*
 * Describes the windows of a tour as ordered lists and compares a recorded run with them. Small
 * builders make one Expected per kind of window, message_part() supplies the opening that both
 * tours share, and each tour appends its own remainder. check_tour() takes the overwrite prompts
 * out and pairs what is left by position, handing each pair to check_window(). The lists are
 * therefore order-sensitive: a window added to the demo needs its entry at the same place in each
 * tour that shows it.
 */
#include "tour_expectations.h"

#include <gtest/gtest.h>

#include "utf.h"

namespace tandrel_e2e {
namespace {

using tour::Kind;
using Labels = std::vector<std::wstring>;

const wchar_t kFilter[] = L"Sprite Images (*.png *.gif *.jpg *.jpeg)";

Expected make(Kind kind, const std::wstring& title, const std::wstring& text, Labels buttons = {}) {
  Expected e;
  e.kind = kind;
  e.title = title;
  e.text = text;
  e.buttons = std::move(buttons);
  return e;
}
Expected box(const std::wstring& title, const std::wstring& text, Labels labels) {
  return make(Kind::kMessage, title, text, std::move(labels));
}
// The box in which the game shows the answer it got from the dialog before.
Expected echo(const std::wstring& text) { return box(L"Tandrel", text, {L"OK"}); }
Expected path_echo(const std::wstring& text) {
  Expected e = echo(text);
  e.path = true;
  return e;
}
Expected input(const std::wstring& prompt, const std::wstring& field, bool masked) {
  Expected e = make(Kind::kInput, L"Tandrel", prompt);
  e.field = field;
  e.masked = masked;
  return e;
}
// The expected name field travels in text. An empty title means the title is not checked.
Expected file(const std::wstring& title, const std::wstring& name) {
  return make(Kind::kFile, title, name);
}
Expected folder(const std::wstring& caption) {
  return make(Kind::kFolder, L"Browse for Folder", caption);
}
Expected color(const std::wstring& title) { return make(Kind::kColor, title, L""); }

// The first twelve windows: the message boxes, the error box and the -1 after it.
std::vector<Expected> message_part(const std::wstring& ok, const std::wstring& cancelable,
                                   const std::wstring& question, const std::wstring& three,
                                   const std::wstring& attempt) {
  // The parameters are the echoed answers, where the two tours differ. The last echo is fixed at
  // -1, since both tours answer the Abort/Ignore box with Ignore.
  return {
      box(L"Tandrel", L"Hello World!", {L"OK"}),
      echo(ok),
      box(L"Tandrel", L"Hello World!", {L"OK", L"Cancel"}),
      echo(cancelable),
      box(L"Tandrel", L"Yes or no?", {L"Yes", L"No"}),
      echo(question),
      box(L"Tandrel", L"Yes, no, or cancel?", {L"Yes", L"No", L"Cancel"}),
      echo(three),
      box(L"Error", L"Hello World!", {L"Retry", L"Cancel"}),
      echo(attempt),
      box(L"Error", L"Hello World!", {L"Abort", L"Ignore"}),
      echo(L"-1"),
  };
}

// Accepts the text as the window's own or as that of one control; it must match in full, not as a
// part.
bool has_text(const automation::DialogInfo& info, const std::wstring& text) {
  if (info.text == text) return true;
  for (const automation::Control& c : info.controls)
    if (c.text == text) return true;
  return false;
}

std::wstring control_text(const automation::DialogInfo& info, int id) {
  const automation::Control* c = info.control(id);
  // A missing control yields a marker text, so the comparison fails with a readable message
  // instead of dereferencing null.
  return c ? c->text : L"<no control>";
}

std::vector<std::wstring> labels(const automation::DialogInfo& info) {
  std::vector<std::wstring> out;
  for (const automation::Control& b : info.buttons) out.push_back(b.text);
  return out;
}

bool same_path(const std::wstring& a, const std::wstring& b) {
  // The function returns nonzero for "less" and "greater" too, so the result has to be compared
  // with CSTR_EQUAL. The comparison is ordinal, independent of the locale, and also covers two
  // paths joined by a newline.
  return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) ==
         CSTR_EQUAL;
}

std::string u8(const std::wstring& w) { return automation::utf8(w); }

// Returns false only for a window of the wrong kind. Other differences are recorded as failures
// but still return true, so one run reports as many of them as possible.
bool check_window(const tour::TourResult& result, const tour::TourWindow& seen,
                  const Expected& want) {
  const automation::DialogInfo& info = seen.info;
  // Adds the window's number and description to each failure reported below.
  SCOPED_TRACE("window " + std::to_string(seen.index) + ": " + tour::describe(seen));
  // Comparing names rather than enum values makes a failure readable; the std::string makes it a
  // comparison of characters.
  EXPECT_EQ(tour::kind_name(seen.kind), std::string(tour::kind_name(want.kind)));
  if (seen.kind != want.kind) return false;
  if (!want.title.empty()) {
    EXPECT_EQ(u8(info.title), u8(want.title));
  }
  // Holds for all the windows checked here; the overwrite prompts, which belong to their save
  // dialog, were removed by check_tour().
  EXPECT_EQ(info.owner, result.game_window) << "owned by the game window";
  switch (want.kind) {
    case Kind::kMessage: {
      if (want.path) {
        EXPECT_TRUE(same_path(info.text, want.text))
            << u8(info.text) << " is not " << u8(want.text);
      } else {
        EXPECT_EQ(u8(info.text), u8(want.text));
      }
      std::vector<std::wstring> got = labels(info);
      EXPECT_EQ(got, want.buttons);
      // Centred over the game window (each halving may drop a pixel).
      const RECT& g = result.game_rect;
      // Integer halving loses the half pixel: edges 100 and 741 give 420, not 420.5. Two such
      // losses, in the placement and here, stay within the tolerance.
      EXPECT_NEAR((info.rect.left + info.rect.right) / 2, (g.left + g.right) / 2, 2);
      EXPECT_NEAR((info.rect.top + info.rect.bottom) / 2, (g.top + g.bottom) / 2, 2);
      break;
    }
    case Kind::kInput:
      EXPECT_TRUE(has_text(info, want.text)) << "prompt " << u8(want.text);
      EXPECT_TRUE(info.control(IDOK) && info.control(IDCANCEL)) << "OK and Cancel";
      // The content of a masked field is not compared; for it the masking character is checked
      // instead, which must be 0 in an open field.
      if (!want.masked) {
        EXPECT_EQ(u8(seen.field), u8(want.field));
      }
      EXPECT_EQ(int(seen.password_char), want.masked ? 0x25CF : 0);
      break;
    case Kind::kFile:
      EXPECT_EQ(u8(seen.field), u8(want.text)) << "the name field";
      EXPECT_EQ(u8(control_text(info, 0x470)), u8(kFilter)) << "the first type selected";
      break;
    case Kind::kFolder:
      EXPECT_EQ(u8(control_text(info, 0x3742)), u8(want.text)) << "the text above the tree";
      break;
    case Kind::kColor:
      // The dialog must open on pure red. As a number with red in the lowest byte that is 255, the
      // value the confirmed tour echoes.
      EXPECT_EQ(u8(control_text(info, 0x2c2)), "255") << "red";
      EXPECT_EQ(u8(control_text(info, 0x2c3)), "0") << "green";
      EXPECT_EQ(u8(control_text(info, 0x2c4)), "0") << "blue";
      break;
    // Other kinds get just the common checks above: kind, title and owner.
    default:
      break;
  }
  return true;
}

}  // namespace

std::vector<Expected> confirmed_tour(const std::wstring& picks) {
  // Confirming gives 1 in the first four boxes and 0 for Retry. These 12 windows and the 28 below
  // make the 40.
  std::vector<Expected> windows = message_part(L"1", L"1", L"1", L"1", L"0");
  // Single choosers and both save dialogs return the first file; the multiple choosers return
  // both, joined by a newline. A chosen folder comes back with a trailing backslash.
  const std::wstring a = picks + L"\\" + tour::kPickFirst;
  const std::wstring b = picks + L"\\" + tour::kPickSecond;
  const std::vector<Expected> rest = {
      input(L"Enter a string:", L"Hello World!", false),
      echo(L"Hello World!"),
      input(L"Enter a string password:", L"Hello World!", true),
      echo(L"Hello World!"),
      input(L"Enter an integer:", L"0", false),
      echo(tour::kTypedInteger),
      input(L"Enter an integer passcode:", L"0", true),
      echo(tour::kTypedPasscode),
      file(L"", L"Select a File"),
      path_echo(a),
      file(L"Open Ext", L"Select a File"),
      path_echo(a),
      file(L"", L"Select Files"),
      path_echo(a + L"\n" + b),
      file(L"Open Ext", L"Select Files"),
      path_echo(a + L"\n" + b),
      file(L"", L"Untitled.png"),
      path_echo(a),
      file(L"Save As Ext", L"Untitled.png"),
      path_echo(a),
      folder(L""),
      path_echo(picks + L"\\"),
      folder(L"Select Directory Alt"),
      path_echo(picks + L"\\"),
      color(L"Color"),
      echo(L"255"),
      color(L"Color Ext"),
      echo(L"255"),
  };
  windows.insert(windows.end(), rest.begin(), rest.end());
  return windows;
}

std::vector<Expected> cancelled_tour() {
  // The first box has just an OK button, so it echoes 1 here too. Refusing yields 0 for Yes/No and
  // -1 where there is a Cancel button.
  std::vector<Expected> windows = message_part(L"1", L"-1", L"0", L"-1", L"-1");
  // Cancelled text inputs, file choosers and folder browsers are followed by no echo. Integers
  // still echo 0 and colours -1, which makes 18 windows here and 30 in all.
  const std::vector<Expected> rest = {
      input(L"Enter a string:", L"Hello World!", false),
      input(L"Enter a string password:", L"Hello World!", true),
      input(L"Enter an integer:", L"0", false),
      echo(L"0"),
      input(L"Enter an integer passcode:", L"0", true),
      echo(L"0"),
      file(L"", L"Select a File"),
      file(L"Open Ext", L"Select a File"),
      file(L"", L"Select Files"),
      file(L"Open Ext", L"Select Files"),
      file(L"", L"Untitled.png"),
      file(L"Save As Ext", L"Untitled.png"),
      folder(L""),
      folder(L"Select Directory Alt"),
      color(L"Color"),
      echo(L"-1"),
      color(L"Color Ext"),
      echo(L"-1"),
  };
  windows.insert(windows.end(), rest.begin(), rest.end());
  return windows;
}

std::vector<tour::TourWindow> check_tour(const tour::TourResult& result,
                                         const std::vector<Expected>& expected) {
  // Both lists keep the order of the run, so the positions in tour_windows line up with expected
  // once the prompts are out.
  std::vector<tour::TourWindow> tour_windows, prompts;
  for (const tour::TourWindow& w : result.windows)
    (w.kind == Kind::kPrompt ? prompts : tour_windows).push_back(w);
  // A wrong count is recorded without stopping, and the loop then compares as many pairs as both
  // lists have.
  EXPECT_EQ(tour_windows.size(), expected.size()) << "windows of the tour";
  // After a window of the wrong kind the rest is out of step: stop there.
  for (size_t i = 0; i < tour_windows.size() && i < expected.size(); ++i)
    if (!check_window(result, tour_windows[i], expected[i])) break;
  return prompts;
}

}  // namespace tandrel_e2e
