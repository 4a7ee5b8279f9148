#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "file_forms.h"
#include "owned_dialogs.h"
#include "tandrel.h"
#include "test_support.h"

using namespace tandrel_test;

namespace {

// The Explorer file dialog's controls, and those of the colour dialog and folder browser.
constexpr int kFileName = 0x47c;
constexpr int kFileTypes = 0x470;
constexpr int kRed = 0x2c2, kGreen = 0x2c3, kBlue = 0x2c4;
constexpr int kDefineCustom = 0x2cf, kAddCustom = 0x2c8, kCustomColors = 0x2d1;
constexpr int kFolderTree = 0x3741, kFolderText = 0x3742;

const char kFilter[] = "Text files (*.txt)|*.txt|Images (*.png;*.bmp)|*.png;*.bmp|All (*.*)|*.*";

// The edit inside the file-name field, whatever kind of combo box holds it.
HWND name_edit(HWND dialog) {
  HWND field = GetDlgItem(dialog, kFileName);
  wchar_t cls[64] = {};
  GetClassNameW(field, cls, 64);
  if (std::wstring(cls) == L"Edit") return field;
  if (std::wstring(cls) == L"ComboBoxEx32")
    return (HWND)SendMessageW(field, CBEM_GETEDITCONTROL, 0, 0);
  return FindWindowExW(field, nullptr, L"Edit", nullptr);
}

void type_name(HWND dialog, const std::wstring& text) {
  SendMessageW(name_edit(dialog), WM_SETTEXT, 0, (LPARAM)text.c_str());
}

std::vector<std::wstring> type_list(HWND dialog) {
  std::vector<std::wstring> items;
  HWND combo = GetDlgItem(dialog, kFileTypes);
  LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t item[512] = {};
    SendMessageW(combo, CB_GETLBTEXT, i, (LPARAM)item);
    items.push_back(item);
  }
  return items;
}

// The folder tree's visible items, top to bottom, with their states.
std::vector<std::pair<std::wstring, UINT>> visible_tree_items(HWND tree) {
  std::vector<std::pair<std::wstring, UINT>> items;
  HTREEITEM item = (HTREEITEM)SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  while (item) {
    wchar_t text[MAX_PATH] = {};
    TVITEMW read = {};
    read.mask = TVIF_TEXT | TVIF_STATE;
    read.hItem = item;
    read.pszText = text;
    read.cchTextMax = MAX_PATH;
    read.stateMask = 0xFF;
    SendMessageW(tree, TVM_GETITEMW, 0, (LPARAM)&read);
    items.emplace_back(text, read.state);
    item = (HTREEITEM)SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, (LPARAM)item);
  }
  return items;
}

// Selects a folder in the browser; asks again until the tree's selection has moved, since
// the browser may still be filling its tree when the driver reaches it.
void select_folder(HWND dialog, const std::wstring& path) {
  HWND tree = GetDlgItem(dialog, kFolderTree);
  LRESULT before = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
  wait_until(
      [&] {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, (LPARAM)path.c_str());
        return SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) != before;
      },
      10000, 100);
}

// A message box that the dialog opens over itself (the overwrite or missing-file prompt).
struct Popup {
  HWND over;
  HWND found = nullptr;
};

BOOL CALLBACK find_popup(HWND hwnd, LPARAM param) {
  auto* popup = reinterpret_cast<Popup*>(param);
  if (!IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER) != popup->over) return TRUE;
  popup->found = hwnd;
  return FALSE;
}

HWND wait_for_popup(HWND over) {
  Popup popup{over};
  DWORD thread = GetWindowThreadProcessId(over, nullptr);
  wait_until([&] {
    EnumThreadWindows(thread, find_popup, reinterpret_cast<LPARAM>(&popup));
    return popup.found != nullptr;
  });
  return popup.found;
}

// Presses OK on what is typed and answers the prompt that follows with the given button;
// returns the prompt's text ("" when none came).
std::wstring ok_then_answer_prompt(HWND dialog, int button) {
  press_button(dialog, IDOK);
  HWND prompt = wait_for_popup(dialog);
  if (!prompt) return L"";
  DialogInfo seen = read_dialog(prompt);
  press_button(prompt, button);
  wait_until([&] { return !IsWindow(prompt); });
  return seen.text;
}

class Choosers : public OwnedDialogs {
 protected:
  Choosers() : OwnedDialogs({137, 91, 801, 611}) {}  // larger than every chooser
  void SetUp() override {
    OwnedDialogs::SetUp();
    widget_set_caption("A caption no chooser shows");
    dir_.write(L"notes.txt", "notes");
    dir_.write(L"b\u00E4r.png", "png");
  }
  std::string path8(const std::wstring& name) const { return utf8(dir_.file(name)); }
  TempDir dir_;
};

bool centred_over(const RECT& owner, const RECT& box) {
  long width = box.right - box.left, height = box.bottom - box.top;
  return box.left == owner.left + (owner.right - owner.left) / 2 - width / 2 &&
         box.top == owner.top + (owner.bottom - owner.top) / 2 - height / 2;
}

}  // namespace

// One file chosen by typing its full path: the filter list, the initial name, the titles.
TEST_F(Choosers, FileDialogsShowTheirSetupAndGiveTheTypedPath) {
  std::wstring file = dir_.file(L"notes.txt");
  for (const FileForm& form : kFileForms) {
    SCOPED_TRACE(form.name);
    for (bool ext : {false, true}) {
      std::vector<std::wstring> types;
      std::wstring shown_name, prompt;
      DialogDriver driver(act([&](HWND dialog, DialogInfo&) {
        types = type_list(dialog);
        shown_name = window_text(name_edit(dialog));
        type_name(dialog, file);
        // The save forms accept only an existing file and ask before it is overwritten.
        if (form.save)
          prompt = ok_then_answer_prompt(dialog, IDYES);
        else
          press_button(dialog, IDOK);
      }));
      std::string folder = utf8(dir_.path());
      const char* result =
          ext ? form.ext(kFilter, "start name.txt\\/", folder.c_str(), "Pick \xC3\xA9")
              : form.plain(kFilter, "start name.txt\\/");
      const DialogInfo& seen = driver.first();
      ASSERT_TRUE(seen.found);
      EXPECT_EQ(std::string(result), utf8(file));
      EXPECT_EQ(types, (std::vector<std::wstring>{L"Text files (*.txt)", L"Images (*.png;*.bmp)",
                                                  L"All (*.*)"}));
      EXPECT_EQ(shown_name, L"start name.txt");
      // The plain forms hand the empty title on: the system's own, never the caption.
      if (ext) {
        EXPECT_EQ(seen.title, L"Pick \u00E9");
      }
      EXPECT_EQ(seen.title.find(L"caption"), std::wstring::npos);
      EXPECT_EQ(seen.owner, owner_->hwnd());
      EXPECT_TRUE(seen.owner_enabled);
      EXPECT_EQ(prompt.empty(), !form.save) << "the overwrite prompt, for the save forms only";
    }
  }
}

// A bare name is looked for in the initial folder of the _ext forms; the process's current
// directory is the same afterwards.
TEST_F(Choosers, ExtFormsOpenInTheirFolder) {
  wchar_t before[MAX_PATH] = {}, after[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  std::string folder = utf8(dir_.path());
  for (const FileForm& form : kFileForms) {
    DialogDriver driver(act([&](HWND dialog, DialogInfo&) {
      type_name(dialog, L"b\u00E4r.png");
      if (form.save)
        ok_then_answer_prompt(dialog, IDYES);
      else
        press_button(dialog, IDOK);
    }));
    EXPECT_EQ(std::string(form.ext("", "", folder.c_str(), "t")), path8(L"b\u00E4r.png"))
        << form.name;
    ASSERT_TRUE(driver.first().found);
    GetCurrentDirectoryW(MAX_PATH, after);
    EXPECT_STREQ(after, before) << form.name;
  }
}

// Several names typed in quotes in the name field, as the system dialog accepts them.
TEST_F(Choosers, MultiFileFormsJoinThePathsWithLineFeeds) {
  dir_.write(L"c.txt", "c");
  std::string expected =
      path8(L"notes.txt") + "\n" + path8(L"b\u00E4r.png") + "\n" + path8(L"c.txt");
  auto choose_three = [](HWND dialog, DialogInfo&) {
    type_name(dialog, L"\"notes.txt\" \"b\u00E4r.png\" \"c.txt\"");
    press_button(dialog, IDOK);
  };
  {
    DialogDriver driver(act(choose_three));
    std::string folder = utf8(dir_.path());
    EXPECT_EQ(std::string(get_open_filenames_ext(kFilter, "", folder.c_str(), "")), expected);
  }
  {  // one file alone comes back as its path, even when it is shorter than the initial name
    std::wstring file = dir_.file(L"c.txt");
    DialogDriver driver(press(IDOK, [&](HWND dialog, DialogInfo&) { type_name(dialog, file); }));
    std::string long_name(300, 'l');
    EXPECT_EQ(std::string(get_open_filenames(kFilter, long_name.c_str())), utf8(file));
  }
  {  // the plain form opens where the system's dialog opens: here the current directory
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    SetCurrentDirectoryW(dir_.path().c_str());
    DialogDriver driver(act(choose_three));
    std::string result = get_open_filenames(kFilter, "");
    SetCurrentDirectoryW(before);
    EXPECT_EQ(result, expected);
  }
}

TEST_F(Choosers, CancelEscapeAndCloseBoxGiveTheEmptyText) {
  std::string folder = utf8(dir_.path());
  for (const FileForm& form : kFileForms)
    for (Step step : {press(IDCANCEL), escape(), close_box()}) {
      // Something typed first, so that an answer other than Cancel would show.
      auto typed = step;
      std::wstring file = dir_.file(L"notes.txt");
      typed.before = [file](HWND dialog, DialogInfo&) { type_name(dialog, file); };
      {
        DialogDriver driver(typed);
        EXPECT_STREQ(form.plain(kFilter, "x"), "") << form.name << " " << driver.first().answer;
      }
      DialogDriver driver(typed);
      EXPECT_STREQ(form.ext(kFilter, "x", folder.c_str(), "t"), "") << form.name;
      EXPECT_TRUE(driver.first().found);
    }
}

// A missing file is refused; the save forms ask before replacing a file, and No keeps the
// dialog open.
TEST_F(Choosers, MissingFileIsRefusedAndOverwriteCanBeDeclined) {
  std::string folder = utf8(dir_.path());
  // Wine 8's save dialog does not check OFN_FILEMUSTEXIST, so only the open forms are
  // held to the refusal here.
  for (const FileForm& form : kFileForms) {
    if (form.save) continue;
    std::wstring prompt;
    DialogDriver driver(press(IDCANCEL, [&](HWND dialog, DialogInfo&) {
      type_name(dialog, dir_.file(L"missing.txt"));
      prompt = ok_then_answer_prompt(dialog, IDOK);
    }));
    EXPECT_STREQ(form.ext(kFilter, "", folder.c_str(), "t"), "") << form.name;
    EXPECT_FALSE(prompt.empty()) << form.name << ": the dialog refuses a missing file";
  }
  std::wstring prompt;
  bool still_open = false;
  DialogDriver driver(press(IDCANCEL, [&](HWND dialog, DialogInfo&) {
    type_name(dialog, dir_.file(L"notes.txt"));
    prompt = ok_then_answer_prompt(dialog, IDNO);
    still_open = IsWindowVisible(dialog);
  }));
  EXPECT_STREQ(get_save_filename_ext(kFilter, "", folder.c_str(), "t"), "");
  EXPECT_FALSE(prompt.empty()) << "the overwrite prompt";
  EXPECT_TRUE(still_open);
}

// A filter or initial name beyond its buffer opens no dialog at all.
TEST_F(Choosers, TooLongFilterOrNameOpensNoDialog) {
  std::string long_filter = "All|" + std::string(506, '*');  // 510 units
  std::string long_name(4096, 'n');
  std::string fits_name = std::string(4095, 'n') + "\\\\";
  struct {
    const char* filter;
    const char* name;
  } cases[] = {{long_filter.c_str(), ""}, {"", long_name.c_str()}};
  {
    NoDialogExpected none;
    for (auto& c : cases)
      for (const FileForm& form : kFileForms) {
        EXPECT_STREQ(form.plain(c.filter, c.name), "") << form.name;
        EXPECT_STREQ(form.ext(c.filter, c.name, "", ""), "") << form.name;
      }
  }
  // At the limits the dialog opens.
  std::string full_filter = "All|" + std::string(505, '*');  // 509 units
  std::wstring shown;
  DialogDriver driver(
      press(IDCANCEL, [&](HWND dialog, DialogInfo&) { shown = window_text(name_edit(dialog)); }));
  EXPECT_STREQ(get_open_filename(full_filter.c_str(), fits_name.c_str()), "");
  ASSERT_TRUE(driver.first().found);
  EXPECT_EQ(shown.size(), 4095u);
}

// Null and invalid UTF-8 texts are read as the empty and the converted text.
TEST_F(Choosers, NullAndInvalidTextsAreHarmless) {
  std::vector<std::wstring> types;
  std::wstring shown;
  DialogDriver driver(press(IDCANCEL, [&](HWND dialog, DialogInfo&) {
    types = type_list(dialog);
    shown = window_text(name_edit(dialog));
  }));
  EXPECT_STREQ(get_open_filenames_ext(nullptr, nullptr, nullptr, "\xFFtitle"), "");
  const DialogInfo& seen = driver.first();
  ASSERT_TRUE(seen.found);
  EXPECT_TRUE(types.empty());
  EXPECT_EQ(shown, L"");
  EXPECT_EQ(seen.title, L"\uFFFDtitle");

  DialogDriver folder(press(IDCANCEL));
  EXPECT_STREQ(get_directory_alt(nullptr, "\xC3"), "");
  EXPECT_TRUE(folder.first().found);
  DialogDriver color(press(IDCANCEL));
  EXPECT_EQ(get_color_ext(std::nan(""), nullptr), -1);
  EXPECT_TRUE(color.first().found);
}

// The folder browser: a selected folder comes back with one backslash at its end.
TEST_F(Choosers, FolderResultEndsInOneBackslash) {
  CreateDirectoryW(dir_.file(L"saves").c_str(), nullptr);
  struct {
    std::wstring select;
    std::string result;
  } cases[] = {
      {dir_.file(L"saves"), utf8(dir_.file(L"saves")) + "\\"},
      {L"C:\\", "C:\\"},
  };
  for (auto& c : cases) {
    std::wstring text_above;
    DialogDriver driver(press(IDOK, [&](HWND dialog, DialogInfo&) {
      text_above = window_text(GetDlgItem(dialog, kFolderText));
      select_folder(dialog, c.select);
    }));
    EXPECT_EQ(std::string(get_directory("")), c.result);
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(text_above, L"");
    EXPECT_EQ(seen.owner, owner_->hwnd());
    EXPECT_TRUE(seen.owner_enabled);
  }
}

TEST_F(Choosers, FolderAltShowsItsCaptionAboveTheTree) {
  std::wstring text_above;
  DialogDriver driver(press(IDOK, [&](HWND dialog, DialogInfo&) {
    text_above = window_text(GetDlgItem(dialog, kFolderText));
    select_folder(dialog, dir_.path());
  }));
  EXPECT_EQ(std::string(get_directory_alt("Where do saves go? \xE2\x9C\x93", "")),
            utf8(dir_.path()) + "\\");
  const DialogInfo& seen = driver.first();
  EXPECT_EQ(text_above, L"Where do saves go? \u2713");
  EXPECT_EQ(seen.title, L"Browse for Folder") << "the browser keeps its own title";
}

// The tree is opened down to the default folder when the browser opens: Wine expands the
// folders above it and shows it; the selection stays the browser's own. The folder is one
// every prefix has: below the test's freshly made folders in Temp, Wine's own walk down the
// tree stops short now and then, so those are not used here.
TEST_F(Choosers, DefaultFolderIsExpandedInTheTree) {
  for (bool given : {true, false}) {
    std::vector<std::pair<std::wstring, UINT>> items;
    DialogDriver driver(press(IDCANCEL, [&](HWND dialog, DialogInfo&) {
      items = visible_tree_items(GetDlgItem(dialog, kFolderTree));
    }));
    get_directory(given ? "C:\\windows\\system32" : "");
    ASSERT_TRUE(driver.first().found);
    auto shown = [&](const std::wstring& name, UINT state) {
      for (auto& item : items)
        if (_wcsicmp(item.first.c_str(), name.c_str()) == 0 && (item.second & state) == state)
          return true;
      return false;
    };
    EXPECT_EQ(shown(L"windows", TVIS_EXPANDED), given);
    EXPECT_EQ(shown(L"system32", 0), given);
  }
}

TEST_F(Choosers, FolderCancelEscapeAndCloseBoxGiveTheEmptyText) {
  std::string folder = utf8(dir_.path());
  for (Step step : {press(IDCANCEL), escape(), close_box()}) {
    DialogDriver driver(step);
    EXPECT_STREQ(get_directory(folder.c_str()), "") << driver.first().answer;
    DialogDriver alt(step);
    EXPECT_STREQ(get_directory_alt("c", folder.c_str()), "") << alt.first().answer;
  }
}

namespace {

void set_color(HWND dialog, int red, int green, int blue) {
  SetDlgItemInt(dialog, kRed, red, FALSE);
  SetDlgItemInt(dialog, kGreen, green, FALSE);
  SetDlgItemInt(dialog, kBlue, blue, FALSE);
}

}  // namespace

TEST_F(Choosers, ColorDialogAnswersWithTheChosenColor) {
  {  // accepted unchanged
    DialogDriver driver(press(IDOK));
    EXPECT_EQ(get_color(255), 255);
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, L"Color");
    EXPECT_EQ(seen.owner, owner_->hwnd());
    EXPECT_TRUE(seen.owner_enabled);
  }
  {  // changed in the dialog; a fraction is dropped from the initial colour
    DialogDriver driver(
        press(IDOK, [](HWND dialog, DialogInfo&) { set_color(dialog, 18, 52, 86); }));
    EXPECT_EQ(get_color_ext(0x00FF00 + 0.75, "Pick a colour \xE2\x80\x94 any"), 0x563412);
    EXPECT_EQ(driver.first().title, L"Pick a colour \u2014 any");
  }
  {  // the empty title keeps the system's
    DialogDriver driver(press(IDOK));
    EXPECT_EQ(get_color_ext(0x123456, ""), 0x123456);
    EXPECT_EQ(driver.first().title, L"Color");
  }
  for (Step step : {press(IDCANCEL), escape(), close_box()}) {
    DialogDriver driver(step);
    EXPECT_EQ(get_color(0x00FF00), -1) << driver.first().answer;
    DialogDriver ext(step);
    EXPECT_EQ(get_color_ext(0x00FF00, "t"), -1) << ext.first().answer;
  }
}

namespace {

void command(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

// Clicks one of the 16 custom colour boxes (8 by 2) of the colour dialog.
void click_custom_color(HWND dialog, int index) {
  RECT area;
  GetWindowRect(GetDlgItem(dialog, kCustomColors), &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  int column = index % 8, row = index / 8;
  int x = area.left + (2 * column + 1) * (area.right - area.left) / 16;
  int y = area.top + (2 * row + 1) * (area.bottom - area.top) / 4;
  SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

}  // namespace

// The custom colours a user defines stay for every later colour dialog of the process.
TEST_F(Choosers, CustomColorsAreKeptFromOneDialogToTheNext) {
  {  // no colour was ever added at the last box: black since the library was loaded
    DialogDriver driver(
        press(IDOK, [](HWND dialog, DialogInfo&) { click_custom_color(dialog, 15); }));
    EXPECT_EQ(get_color(0xFFFFFF), 0);
  }
  {
    DialogDriver driver(press(IDOK, [](HWND dialog, DialogInfo&) {
      command(dialog, kDefineCustom);
      set_color(dialog, 200, 100, 50);
      command(dialog, kAddCustom);
    }));
    EXPECT_EQ(get_color_ext(0, "define"), 0x3264C8);
    ASSERT_TRUE(driver.first().found);
  }
  DialogDriver driver(press(IDOK, [](HWND dialog, DialogInfo&) { click_custom_color(dialog, 0); }));
  EXPECT_EQ(get_color(0xFFFFFF), 0x3264C8);
}

namespace {

// Records where the chooser stood right after its first activation. The library's hook is
// installed later, so it runs first and this one sees the chooser as the library left it.
class FirstActivation {
 public:
  explicit FirstActivation(HWND owner) {
    owner_ = owner;
    seen_ = false;
    hook_ = SetWindowsHookExW(WH_CBT, on_cbt, nullptr, GetCurrentThreadId());
  }
  ~FirstActivation() { UnhookWindowsHookEx(hook_); }
  bool seen() const { return seen_; }
  const RECT& rect() const { return rect_; }

 private:
  static LRESULT CALLBACK on_cbt(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && !seen_ && GetWindow((HWND)wparam, GW_OWNER) == owner_) {
      seen_ = true;
      GetWindowRect((HWND)wparam, &rect_);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  static inline HWND owner_;
  static inline bool seen_;
  static inline RECT rect_;
  HHOOK hook_;
};

}  // namespace

// Every chooser is centred over its owner at its first activation and carries the owner's
// small icon.
TEST_F(Choosers, ChoosersAreCentredOverTheOwnerWithItsIcon) {
  HICON owner_icon = LoadIconW(nullptr, IDI_WARNING);
  SendMessageW(owner_->hwnd(), WM_SETICON, ICON_SMALL, (LPARAM)owner_icon);
  RECT owner;
  GetWindowRect(owner_->hwnd(), &owner);
  struct {
    const char* name;
    std::function<void()> open;
  } choosers[] = {
      {"file", [] { get_open_filename("", ""); }},
      {"save", [] { get_save_filename_ext("", "", "", "t"); }},
      {"folder", [] { get_directory(""); }},
      {"colour", [] { get_color(0); }},
  };
  for (auto& chooser : choosers) {
    Step step = press(IDCANCEL);
    step.settle_ms = 1500;  // past the file dialog's own resize after activation
    FirstActivation first(owner_->hwnd());
    DialogDriver driver(step);
    chooser.open();
    const DialogInfo& seen = driver.first();
    ASSERT_TRUE(seen.found) << chooser.name;
    ASSERT_TRUE(first.seen()) << chooser.name;
    EXPECT_EQ(seen.small_icon, owner_icon) << chooser.name;
    EXPECT_TRUE(centred_over(owner, first.rect())) << chooser.name;
    // A later change of size (the file dialog's) leaves the chooser where it was put.
    EXPECT_EQ(seen.rect.left, first.rect().left) << chooser.name;
    EXPECT_EQ(seen.rect.top, first.rect().top) << chooser.name;
  }
}
