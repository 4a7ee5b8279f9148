/*
 * Opens the library's real message boxes while a DialogDriver answers them, then compares the
 * returned number and what the driver saw with the expected values. Several tests walk the kBoxes
 * table, where one row describes one box. Within the test process a driver is created before the
 * call that opens the box, because that call comes back only once the box is answered;
 * driver.first() is read afterwards. Error boxes that end the process run in a child instead, and
 * main plays that child when child_scenario() is not empty.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <functional>
#include <string>

#include "child_process.h"
#include "dialog_driver.h"
#include "owned_dialogs.h"
#include "tandrel.h"
#include "test_support.h"

using namespace tandrel_test;

namespace {

class MessageBoxes : public OwnedDialogs {};

using BoxFunction = double (*)(const char*);

// One row holds everything expected of a box. buttons and labels run in parallel: labels[i] is the
// text of the button with id buttons[i], so both lists need the same length.
struct BoxCase {
  const char* name;
  BoxFunction show;
  const wchar_t* default_title;
  std::vector<int> buttons;  // ids in the box
  std::vector<const wchar_t*> labels;
  std::vector<std::pair<int, double>> results;  // button pressed -> result
  // A value of -99 is not a return value but a mark that the box has no such answer; the Escape
  // and close checks are then skipped for that row.
  double escape_result;
  double close_result;
};

const BoxCase kBoxes[] = {
    {"show_message", show_message, L"Information", {IDOK}, {L"OK"}, {{IDOK, 1}}, 1, 1},
    {"show_message_cancelable",
     show_message_cancelable,
     L"Question",
     {IDOK, IDCANCEL},
     {L"OK", L"Cancel"},
     {{IDOK, 1}, {IDCANCEL, -1}},
     -1,
     -1},
    {"show_question",
     show_question,
     L"Question",
     {IDYES, IDNO},
     {L"Yes", L"No"},
     {{IDYES, 1}, {IDNO, 0}},
     -99,
     -99},
    {"show_question_cancelable",
     show_question_cancelable,
     L"Question",
     {IDYES, IDNO, IDCANCEL},
     {L"Yes", L"No", L"Cancel"},
     {{IDYES, 1}, {IDNO, 0}, {IDCANCEL, -1}},
     -1,
     -1},
    {"show_attempt",
     show_attempt,
     L"Error",
     {IDRETRY, IDCANCEL},
     {L"Retry", L"Cancel"},
     {{IDRETRY, 0}, {IDCANCEL, -1}},
     -1,
     -1},
};

}  // namespace

TEST_F(MessageBoxes, EachStyleShowsItsTitleTextButtonsAndAnswers) {
  for (const BoxCase& box : kBoxes) {
    SCOPED_TRACE(box.name);
    for (auto [button, expected] : box.results) {
      DialogDriver driver(press(button));
      // The bytes E2 80 94 are UTF-8 for U+2014, so the comparison below shows both the conversion
      // from UTF-8 and that CR LF is kept.
      double result = box.show("Hello \xE2\x80\x94 world\r\nline two");
      const DialogInfo& seen = driver.first();
      ASSERT_TRUE(seen.found);
      EXPECT_EQ(result, expected) << "button " << button;
      EXPECT_EQ(seen.title, box.default_title);
      EXPECT_EQ(seen.text, L"Hello \u2014 world\r\nline two");
      EXPECT_EQ(seen.button_ids(), box.buttons);
      for (size_t i = 0; i < box.buttons.size(); ++i)
        EXPECT_EQ(seen.button_text(box.buttons[i]), box.labels[i]);
      EXPECT_EQ(seen.owner, owner_->hwnd());
      EXPECT_TRUE(seen.owner_enabled) << "the owner stays enabled while the box is open";
    }
    // A Yes/No box has no Escape or close answer of its own.
    if (box.escape_result != -99) {
      DialogDriver by_escape(escape());
      EXPECT_EQ(box.show("escape"), box.escape_result) << "Escape";
      ASSERT_TRUE(by_escape.first().found);
      DialogDriver by_close(close_box());
      EXPECT_EQ(box.show("close"), box.close_result) << "close box";
      ASSERT_TRUE(by_close.first().found);
    }
  }
}

TEST_F(MessageBoxes, CaptionReplacesEveryDefaultTitle) {
  widget_set_caption("Tandrel \xC3\xBC");
  for (const BoxCase& box : kBoxes) {
    DialogDriver driver(press(box.buttons.front()));
    box.show("x");
    EXPECT_EQ(driver.first().title, L"Tandrel \u00FC") << box.name;
  }
}

TEST_F(MessageBoxes, ButtonsTakeTheirLabelsFromTheSlots) {
  // labels[i] goes to slot i, so Cancel is slot 3 and reads "Annuler" in each box that has it.
  // Slots 0 and 1 are filled too, though no box below shows them: they name the buttons of
  // show_error.
  const char* labels[] = {"Abbruch",           "Weiter", "D'accord", "Annuler", "Ja \xE2\x9C\x93",
                          "Nein \xE2\x9C\x97", "Nochmal"};
  for (int i = 0; i < 7; ++i) widget_set_button_name(i, labels[i]);
  struct {
    BoxFunction show;
    std::vector<std::pair<int, const wchar_t*>> expected;
  } cases[] = {
      {show_message, {{IDOK, L"D'accord"}}},
      {show_message_cancelable, {{IDOK, L"D'accord"}, {IDCANCEL, L"Annuler"}}},
      {show_question, {{IDYES, L"Ja \u2713"}, {IDNO, L"Nein \u2717"}}},
      {show_question_cancelable,
       {{IDYES, L"Ja \u2713"}, {IDNO, L"Nein \u2717"}, {IDCANCEL, L"Annuler"}}},
      {show_attempt, {{IDRETRY, L"Nochmal"}, {IDCANCEL, L"Annuler"}}},
  };
  for (auto& c : cases) {
    DialogDriver driver(press(c.expected.front().first));
    c.show("labels");
    for (auto [id, label] : c.expected) EXPECT_EQ(driver.first().button_text(id), label);
  }
}

TEST_F(MessageBoxes, BoxIsCentredOverTheOwner) {
  RECT owner;
  GetWindowRect(owner_->hwnd(), &owner);
  for (const BoxCase& box : kBoxes) {
    DialogDriver driver(press(box.buttons.front()));
    box.show("A text long enough to make the box wider than its minimum, and odd: 1234567");
    const DialogInfo& seen = driver.first();
    long owner_w = owner.right - owner.left, owner_h = owner.bottom - owner.top;
    // The two halves are rounded down separately, which differs from halving the difference: with
    // an owner 640 wide and a box 301 wide, 320 - 150 puts the box 170 from the owner's left edge,
    // while (640 - 301) / 2 would give 169.
    EXPECT_EQ(seen.rect.left, owner.left + owner_w / 2 - seen.width() / 2) << box.name;
    EXPECT_EQ(seen.rect.top, owner.top + owner_h / 2 - seen.height() / 2) << box.name;
  }
}

TEST_F(MessageBoxes, OwnerZeroTakesTheForegroundWindow) {
  widget_set_owner("0");
  SetForegroundWindow(owner_->hwnd());
  // Windows may refuse or delay a change of foreground window. Without this wait the box could
  // take another window as its owner, and the comparison below would say nothing about the
  // library.
  ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == owner_->hwnd(); }));
  DialogDriver driver(press(IDOK));
  show_message("foreground");
  EXPECT_EQ(driver.first().owner, owner_->hwnd());
}

// The icon: the image file while something exists at the path, no icon for something that
// is not an image, the owner's small icon otherwise.
TEST_F(MessageBoxes, IconComesFromTheImageOrTheOwner) {
  TempDir dir;
  dir.write(L"icon.bmp", bmp_image(24, 24));
  dir.write(L"notes.txt", "not an image");
  HICON owner_icon = LoadIconW(nullptr, IDI_WARNING);
  SendMessageW(owner_->hwnd(), WM_SETICON, ICON_SMALL, (LPARAM)owner_icon);

  {  // nothing stored yet: the owner's small icon
    DialogDriver driver(press(IDOK));
    show_message("owner icon");
    EXPECT_EQ(driver.first().small_icon, owner_icon);
  }
  {
    std::string image = utf8(dir.file(L"icon.bmp"));
    widget_set_icon(image.c_str());
    HICON seen_icon = nullptr;
    int icon_width = 0;
    DialogDriver driver(press(IDOK, [&](HWND, DialogInfo& info) {
      seen_icon = info.small_icon;
      ICONINFO parts = {};
      if (seen_icon && GetIconInfo(seen_icon, &parts)) {
        BITMAP bitmap = {};
        // A monochrome icon has no colour bitmap, so its mask is measured instead. GetIconInfo
        // hands over copies of the bitmaps, which is why both are deleted below.
        GetObjectW(parts.hbmColor ? parts.hbmColor : parts.hbmMask, sizeof bitmap, &bitmap);
        icon_width = bitmap.bmWidth;
        if (parts.hbmColor) DeleteObject(parts.hbmColor);
        if (parts.hbmMask) DeleteObject(parts.hbmMask);
      }
    }));
    show_message("image icon");
    driver.finish();
    EXPECT_NE(seen_icon, nullptr);
    EXPECT_NE(seen_icon, owner_icon);
    EXPECT_EQ(icon_width, 24) << "the icon is made from the 24 x 24 image";
  }
  // The empty name stands for the folder itself: it exists, so the setter keeps it, but it cannot
  // be loaded as an image.
  for (const wchar_t* not_image : {L"notes.txt", L""}) {
    std::string path = utf8(not_image[0] ? dir.file(not_image) : dir.path());
    widget_set_icon(path.c_str());
    DialogDriver driver(press(IDOK));
    show_message("no icon");
    EXPECT_EQ(driver.first().small_icon, nullptr) << path;
  }
  {  // the stored path no longer names anything: back to the owner's icon
    std::string image = utf8(dir.file(L"icon.bmp"));
    widget_set_icon(image.c_str());
    // The file must still exist when widget_set_icon is called, since a path to nothing is not
    // stored. Deleting it afterwards leaves a stored path that leads nowhere by the time the box
    // opens.
    DeleteFileW(dir.file(L"icon.bmp").c_str());
    DialogDriver driver(press(IDOK));
    show_message("gone");
    EXPECT_EQ(driver.first().small_icon, owner_icon);
  }
}

// Bad host input: null, invalid UTF-8 and a 1 MB text reach every box as defined text.
TEST_F(MessageBoxes, BadTextIsShownAsConverted) {
  std::string huge(1 << 20, 'y');
  struct {
    const char* text;
    std::wstring shown;
  } cases[] = {
      {nullptr, L""},
      {"\xFF"
       "a\xC3",
       L"\uFFFD"
       L"a\uFFFD"},
      {huge.c_str(), std::wstring(4095, L'y')},  // as much as the driver reads
  };
  for (const BoxCase& box : kBoxes)
    for (auto& c : cases) {
      DialogDriver driver(press(box.buttons.front()));
      box.show(c.text);
      const DialogInfo& seen = driver.first();
      ASSERT_TRUE(seen.found) << box.name;
      // 0xFFFF is the id of a message box's text control. The check matters most for the null
      // text, where the expected empty string should come from a control that is really there.
      ASSERT_NE(seen.control(0xFFFF), nullptr) << box.name;
      EXPECT_EQ(seen.text, c.shown) << box.name;
    }
}

TEST_F(MessageBoxes, ErrorBoxIgnoreAndCloseReturnMinusOne) {
  // Ignore carries the id IDCANCEL and Abort the id IDOK, so Escape and the close box count as
  // Ignore.
  for (Step step : {press(IDCANCEL), close_box(), escape()}) {
    DialogDriver driver(step);
    EXPECT_EQ(show_error("Something failed", 0.0), -1);
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, L"Error");
    EXPECT_EQ(seen.text, L"Something failed");
    EXPECT_EQ(seen.button_ids(), (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(seen.button_text(IDOK), L"Abort");
    EXPECT_EQ(seen.button_text(IDCANCEL), L"Ignore");
  }
  widget_set_caption("Tandrel");
  widget_set_button_name(0, "Stop");
  widget_set_button_name(1, "Go on");
  // The answer has to be IDCANCEL: IDOK is Abort here and would end the test process itself.
  DialogDriver driver(press(IDCANCEL));
  show_error("relabelled", 0.0);
  EXPECT_EQ(driver.first().title, L"Tandrel");
  EXPECT_EQ(driver.first().button_text(IDOK), L"Stop");
  EXPECT_EQ(driver.first().button_text(IDCANCEL), L"Go on");
}

// These end the process, so the box is a child's; the scenario is its abort flag.
TEST_F(MessageBoxes, ErrorBoxAbortAndAbortFlagEndTheProcessWithZero) {
  // The flags 1, -2.5 and NaN each leave a box with Abort alone, and there Escape or the close box
  // ends the process just as the button does.
  struct {
    const char* flag;
    Step answer;
    std::vector<int> buttons;
  } cases[] = {
      {"0", press(IDOK), {IDOK, IDCANCEL}},
      {"1", close_box(), {IDOK}},
      {"-2.5", escape(), {IDOK}},
      {"nan", press(IDOK), {IDOK}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.flag);
    ChildProcess child(c.flag);
    DialogDriver driver(c.answer, Target::process(child.pid()));
    EXPECT_EQ(child.wait().exit_code, 0);
    EXPECT_EQ(driver.first().title, L"Error");
    EXPECT_EQ(driver.first().button_ids(), c.buttons);
    EXPECT_EQ(driver.first().button_text(IDOK), L"Abort");
  }
}

int main(int argc, char** argv) {
  // A child never reaches Google Test. If show_error returns, the child leaves with
  // kChildFinished, so the parent can see that the call did not end the process.
  if (const std::string flag = child_scenario(); !flag.empty()) {
    show_error("Boom \xE2\x80\x94 fatal", flag == "nan" ? std::nan("") : std::stod(flag));
    return kChildFinished;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
