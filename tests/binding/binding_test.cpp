// The binding against the real library under Wine. Each case runs a scenario of this
// program in a child process with a TEMP of its own, so that every start-up is the first
// of its process, and answers the child's dialogs with the dialog driver.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>

#include "child_process.h"
#include "dialog_driver.h"
#include "environment.h"
#include "export_call.h"
#include "libtandrel.h"
#include "library_calls.h"
#include "test_support.h"
#include "window_identifier.h"

using namespace tandrel_test;

namespace {

const std::wstring kLibrary = wide(TANDREL_TEST_LIBRARY);  // the built library of this bitness
#if defined(_WIN64)
const std::wstring kFileName = L"libtandrel64.dll";
#else
const std::wstring kFileName = L"libtandrel32.dll";
#endif
const std::string kLoadFailure = "Cannot load library \"\"Unknown external function called";

std::string file_or_missing(const std::wstring& path) { return read_file(path, "<missing>"); }

// What the start-up must write: the library file and one zero byte.
std::string expected_file() { return file_or_missing(kLibrary) + std::string(1, '\0'); }

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

FILETIME last_write(const std::wstring& path) {
  FILETIME written = {};
  HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  GetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
  return written;
}

void set_old_write_time(const std::wstring& path) {
  SYSTEMTIME old = {2001, 1, 1, 1, 12, 0, 0, 0};
  FILETIME stamp;
  SystemTimeToFileTime(&old, &stamp);
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  SetFileTime(file, nullptr, nullptr, &stamp);
  CloseHandle(file);
}

// Holds a file the way a running copy holds its loaded library: readable, not writable.
class ReadLock {
 public:
  explicit ReadLock(const std::wstring& path)
      : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                          nullptr)) {}
  ~ReadLock() {
    if (held()) CloseHandle(file_);
  }
  bool held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
};

// Opens a file the way a starting copy does to write its library.
Handle open_unshared(const std::wstring& path) {
  return Handle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
}

ChildResult run_child(const std::string& scenario, const std::wstring& temp) {
  ChildProcess child(scenario, temp);
  return child.wait();
}

// Runs a scenario whose dialogs the driver answers step by step.
ChildResult run_child_with_dialogs(const std::string& scenario, const std::wstring& temp,
                                   std::vector<Step> steps, std::vector<DialogInfo>& seen) {
  ChildProcess child(scenario, temp);
  DialogDriver driver(std::move(steps), Target::process(child.pid()));
  ChildResult result = child.wait();
  seen = driver.finish();
  return result;
}

// ---- child side ------------------------------------------------------------------------

int start_up() {
  int result = enigma::widget_system_initialize();
  report_line("result", std::to_string(result));
  return result;
}

std::string number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

int run_scenario(const std::string& scenario) {
  using namespace enigma_user;
  OwnerWindow window(200, 150, 640, 480);
  enigma::hWnd = window.hwnd();
  report_line("identifier", window_identifier());

  const size_t colon = scenario.find(':');
  const std::string name = scenario.substr(0, colon);
  const int kind = colon == std::string::npos ? 0 : std::atoi(scenario.c_str() + colon + 1);

  if (name == "start") {
    start_up();
    report_line("owner", widget_get_owner());
    report_line("system", widget_get_system());
  } else if (name == "start_beside_writer") {
    // Another copy is half-way through the file when this one starts, and done soon after.
    const std::wstring file = wide(environment_get_variable("TEMP")) + L"\\" + kFileName;
    const std::string image = expected_file();
    std::thread writer([&image, held = open_unshared(file)]() mutable {
      DWORD written = 0;
      for (const std::string& half : {image.substr(0, 1000), image.substr(1000)}) {
        Sleep(100);  // the time that the writing takes
        WriteFile(held.get(), half.data(), DWORD(half.size()), &written, nullptr);
      }
      held.reset();
    });
    start_up();
    writer.join();
    report_line("owner", widget_get_owner());
  } else if (name == "before_start") {
    report_line("system_before", widget_get_system());
    start_up();
    report_line("system_after", widget_get_system());
  } else if (name == "settings") {
    start_up();
    widget_set_caption("Caption \xc3\xa4");
    report_line("caption", widget_get_caption());
    widget_set_caption(std::string("Ab\0cd", 5));
    report_line("cut_caption", widget_get_caption());
    widget_set_caption("");
    report_line("empty_caption", widget_get_caption());
    const std::string owner_before = widget_get_owner();
    widget_set_owner("12345");
    const std::string owner_after = widget_get_owner();
    report_line("owner_before", owner_before);
    report_line("owner_after", owner_after);
    const std::string label_before = widget_get_button_name(0);
    widget_set_button_name(0, "Stop");
    report_line("label_before", label_before);
    report_line("label_after", widget_get_button_name(0));
    widget_set_system(ws_x11);
    report_line("system", widget_get_system());
    // Any existing file will do as the icon path: the library file itself.
    const std::string icon = environment_get_variable("TEMP") + "\\" + utf8(kFileName);
    widget_set_icon(icon);
    report_line("icon_set", icon);
    report_line("icon", widget_get_icon());
  } else if (name == "message") {
    start_up();
    report_line("shown", std::to_string(show_message("Hello World!")));
  } else if (name == "console") {
    start_up();
    show_debug_message("to the console \xc3\xa4", static_cast<MESSAGE_TYPE>(kind));
    report_line("returned", "1");
  } else if (name == "debug") {
    start_up();
    show_debug_message("Hello World!", static_cast<MESSAGE_TYPE>(kind));
    report_line("returned", "1");
  } else if (name == "debug_before") {
    show_debug_message("Hello World!", static_cast<MESSAGE_TYPE>(kind));
    report_line("returned", "1");
  } else if (name == "boxes") {
    start_up();
    report_line("message", std::to_string(show_message("one")));
    report_line("message_cancelable", std::to_string(show_message_cancelable("two")));
    report_line("question", std::to_string(show_question("three")));
    report_line("question_cancelable", std::to_string(show_question_cancelable("four")));
    report_line("attempt", std::to_string(show_attempt("five")));
  } else if (name == "choosers") {
    start_up();
    const std::string filter = "Text (*.txt)|*.txt|All Files (*.*)|*.*";
    report_line("open", get_open_filename(filter, ""));
    report_line("open_ext", get_open_filename_ext(filter, "x", "", "Open Ext"));
    report_line("opens", get_open_filenames(filter, ""));
    report_line("opens_ext", get_open_filenames_ext(filter, "", "", "Opens Ext"));
    report_line("save", get_save_filename(filter, ""));
    report_line("save_ext", get_save_filename_ext(filter, "Untitled.png", "", "Save As Ext"));
    report_line("directory", get_directory(""));
    report_line("directory_alt", get_directory_alt("Select Directory Alt", ""));
    report_line("color_ext", std::to_string(get_color_ext(255, "Color Ext")));
  } else if (name == "ids") {
    const std::string library = utf8(kLibrary);
    report_line("first",
                std::to_string(external_define(library, "widget_get_system", dll_cdecl, true, 0)));
    report_line("failed",
                std::to_string(external_define(library, "no_such_export", dll_cdecl, true, 0)));
    report_line("second",
                std::to_string(external_define(library, "widget_get_system", dll_cdecl, true, 0)));
  } else if (name == "color") {
    start_up();
    report_line("cancelled", std::to_string(get_color(255)));
    report_line("accepted", std::to_string(get_color(255)));
  } else if (name == "inputs") {
    start_up();
    report_line("string", get_string("Enter a string:", "Hello World!"));
    report_line("password", get_password("Enter a string password:", "Hello World!"));
    report_line("integer", number(get_integer("Enter an integer:", 0)));
    report_line("passcode", number(get_passcode("Enter an integer passcode:", 7)));
  } else {
    return 98;
  }
  return kChildFinished;
}

}  // namespace

// ---- start-up ----------------------------------------------------------------------------

TEST(StartUp, WritesTheMatchingImageAndHandsOverTheOwner) {
  TempDir temp;
  ChildResult child = run_child("start", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  EXPECT_EQ(child.at("result"), "1");
  EXPECT_NE(child.at("identifier"), "0");
  EXPECT_EQ(child.at("owner"), child.at("identifier"));
  EXPECT_EQ(child.at("system"), "Win32");
  EXPECT_EQ(child.out, "");
  const std::string written = file_or_missing(temp.file(kFileName));
  const std::string image = file_or_missing(kLibrary);
  ASSERT_EQ(written.size(), image.size() + 1);
  EXPECT_EQ(written.back(), '\0');
  EXPECT_TRUE(written.compare(0, image.size(), image) == 0);
}

TEST(StartUp, LongerExistingFileIsCutToTheArraySize) {
  TempDir temp;
  temp.write(kFileName, std::string(expected_file().size() * 2 + 12345, 'x'));
  ChildResult child = run_child("start", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("system"), "Win32");
  EXPECT_TRUE(file_or_missing(temp.file(kFileName)) == expected_file());
}

TEST(StartUp, TempValuesAreUsedAsTheyStand) {
  TempDir temp;
  const std::wstring non_ascii = temp.path() + L"\\T\u00e4mp \u65e5\u672c";
  ASSERT_TRUE(CreateDirectoryW(non_ascii.c_str(), nullptr));
  struct Case {
    std::wstring temp;    // the TEMP value
    std::wstring folder;  // where the file must land
  } cases[] = {
      {temp.path() + L"\\", temp.path()},  // two backslashes in a row, used unchanged
      {non_ascii, non_ascii},
  };
  for (const Case& c : cases) {
    ChildResult child = run_child("start", c.temp);
    ASSERT_EQ(child.exit_code, kChildFinished) << utf8(c.temp);
    EXPECT_EQ(child.at("system"), "Win32") << utf8(c.temp) << " " << child.out;
    EXPECT_EQ(child.out, "") << utf8(c.temp);
    EXPECT_TRUE(file_or_missing(c.folder + L"\\" + kFileName) == expected_file()) << utf8(c.temp);
  }
}

TEST(StartUp, LockedIdenticalFileIsLeftUnchangedAndDialogsWork) {
  TempDir temp;
  const std::wstring file = temp.file(kFileName);
  temp.write(kFileName, expected_file());
  set_old_write_time(file);
  const FILETIME before = last_write(file);
  ReadLock lock(file);
  ASSERT_TRUE(lock.held());

  std::vector<DialogInfo> seen;
  ChildResult child = run_child_with_dialogs("message", temp.path(), {press(IDOK)}, seen);
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  EXPECT_EQ(child.at("result"), "1");
  EXPECT_EQ(child.at("shown"), "1");
  EXPECT_EQ(child.out, "");
  ASSERT_TRUE(seen[0].found);
  EXPECT_EQ(seen[0].text, L"Hello World!");
  const FILETIME after = last_write(file);
  EXPECT_EQ(CompareFileTime(&before, &after), 0);
  EXPECT_TRUE(file_or_missing(file) == expected_file());
}

TEST(StartUp, LockedDifferentFileIsRefused) {
  TempDir temp;
  const std::wstring file = temp.file(kFileName);
  // A loadable library all the same: the image with another last byte.
  const std::string different = file_or_missing(kLibrary) + std::string(1, '\x01');
  temp.write(kFileName, different);
  ReadLock lock(file);
  ASSERT_TRUE(lock.held());

  ChildResult child = run_child("start", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("result"), "1");
  EXPECT_EQ(child.at("owner"), "");
  EXPECT_EQ(child.at("system"), "");
  // The owner hand-over, widget_get_owner and widget_get_system each fail to load.
  EXPECT_EQ(child.out, repeated(kLoadFailure, 3));
  EXPECT_TRUE(file_or_missing(file) == different);
}

TEST(StartUp, AnotherCopyThatIsStillWritingIsWaitedOut) {
  TempDir temp;
  ChildResult child = run_child("start_beside_writer", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("owner"), child.at("identifier"));
  EXPECT_EQ(child.out, "");
}

TEST(StartUp, AWriterThatNeverFinishesIsGivenUpOn) {
  TempDir temp;
  const Handle writer = open_unshared(temp.file(kFileName));
  ChildResult child = run_child("start", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.out, repeated(kLoadFailure, 3));
}

// ---- engine functions --------------------------------------------------------------------

TEST(StartUp, ArraysHoldEachLibraryFileAndAZeroByte) {
  struct Case {
    const unsigned char* array;
    unsigned int length;
    std::wstring file;
  } cases[] = {{libtandrel32_dll, libtandrel32_dll_len, wide(TANDREL_TEST_LIBRARY32)},
               {libtandrel64_dll, libtandrel64_dll_len, wide(TANDREL_TEST_LIBRARY64)}};
  for (const Case& c : cases) {
    const std::string image = file_or_missing(c.file);
    ASSERT_NE(image, "<missing>") << utf8(c.file);
    ASSERT_EQ(c.length, image.size()) << utf8(c.file);
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(c.array), c.length) == image);
    EXPECT_EQ(c.array[c.length], 0);
  }
}

TEST(LibraryCalls, IdsStartAtZeroInAProcessAndSkipFailures) {
  TempDir temp;
  ChildResult child = run_child("ids", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("first"), "0");
  EXPECT_EQ(child.at("failed"), "-1");
  EXPECT_EQ(child.at("second"), "1");
  EXPECT_EQ(child.out, "No such functionno_such_export");
}

TEST(Bindings, BeforeTheStartUpCallsFailWithTheEngineMessages) {
  TempDir temp;
  ChildResult child = run_child("before_start", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("system_before"), "");
  EXPECT_EQ(child.at("system_after"), "Win32");
  EXPECT_EQ(child.out, kLoadFailure);
}

TEST(Bindings, SettingsRoundTripAndTextResultsAreCopies) {
  TempDir temp;
  ChildResult child = run_child("settings", temp.path());
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  EXPECT_EQ(child.at("caption"), "Caption \xc3\xa4");
  EXPECT_EQ(child.at("cut_caption"), "Ab");  // a NUL inside the text ends it
  EXPECT_EQ(child.at("empty_caption"), "");
  EXPECT_EQ(child.at("owner_before"), child.at("identifier"));
  EXPECT_EQ(child.at("owner_after"), "12345");
  EXPECT_EQ(child.at("label_before"), "Abort");
  EXPECT_EQ(child.at("label_after"), "Stop");
  EXPECT_EQ(child.at("system"), "Win32");
  EXPECT_EQ(child.at("icon"), child.at("icon_set"));
  EXPECT_EQ(child.out, "");
}

TEST(Bindings, MessageBoxesPassTheLibraryAnswersOn) {
  TempDir temp;
  std::vector<DialogInfo> seen;
  ChildResult child = run_child_with_dialogs(
      "boxes", temp.path(),
      {press(IDOK), press(IDCANCEL), press(IDNO), press(IDYES), press(IDRETRY)}, seen);
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  EXPECT_EQ(child.at("message"), "1");
  EXPECT_EQ(child.at("message_cancelable"), "-1");
  EXPECT_EQ(child.at("question"), "0");
  EXPECT_EQ(child.at("question_cancelable"), "1");
  EXPECT_EQ(child.at("attempt"), "0");
  const std::vector<std::vector<int>> buttons = {
      {IDOK}, {IDOK, IDCANCEL}, {IDYES, IDNO}, {IDYES, IDNO, IDCANCEL}, {IDRETRY, IDCANCEL}};
  const wchar_t* texts[] = {L"one", L"two", L"three", L"four", L"five"};
  for (size_t i = 0; i < buttons.size(); ++i) {
    ASSERT_TRUE(seen[i].found) << i;
    EXPECT_EQ(seen[i].text, texts[i]);
    EXPECT_EQ(seen[i].button_ids(), buttons[i]) << i;
  }
}

TEST(Bindings, ChoosersPassTheirArgumentsInOrder) {
  TempDir temp;
  const std::wstring picked = temp.file(L"picked.txt");
  temp.write(L"picked.txt", "x");
  Step pick = press(
      IDOK, [picked](HWND dialog, DialogInfo&) { SetDlgItemTextW(dialog, 0x47c, picked.c_str()); });
  std::vector<DialogInfo> seen;
  ChildResult child =
      run_child_with_dialogs("choosers", temp.path(),
                             {pick, escape(), press(IDCANCEL), press(IDCANCEL), press(IDCANCEL),
                              press(IDCANCEL), press(IDCANCEL), press(IDCANCEL), press(IDCANCEL)},
                             seen);
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  EXPECT_EQ(child.at("open"), utf8(picked));
  for (const char* key :
       {"open_ext", "opens", "opens_ext", "save", "save_ext", "directory", "directory_alt"}) {
    EXPECT_EQ(child.at(key), "") << key;
  }
  EXPECT_EQ(child.at("color_ext"), "-1");
  ASSERT_EQ(seen.size(), 9u);
  for (const DialogInfo& dialog : seen) ASSERT_TRUE(dialog.found);
  EXPECT_EQ(seen[1].title, L"Open Ext");
  EXPECT_EQ(seen[3].title, L"Opens Ext");
  EXPECT_EQ(seen[5].title, L"Save As Ext");
  const Control* above_tree = seen[7].control(0x3742);
  ASSERT_NE(above_tree, nullptr);
  EXPECT_EQ(above_tree->text, L"Select Directory Alt");
  EXPECT_EQ(seen[8].title, L"Color Ext");
  EXPECT_EQ(child.out, "");
}

TEST(Bindings, IntegerResultsAreTruncatedTowardZero) {
  using tandrel_binding::truncate_to_int;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double real;
    int integer;
  } cases[] = {{255.9, 255}, {-1.0, -1},      {-1.7, -1},       {0.4, 0},
               {nan, 0},     {1e12, INT_MAX}, {-1e12, INT_MIN}, {2147483647.0, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(truncate_to_int(c.real), c.integer) << c.real;
}

TEST(Bindings, GetColorGivesTheChosenColorAndMinusOneOnCancel) {
  TempDir temp;
  std::vector<DialogInfo> seen;
  ChildResult child =
      run_child_with_dialogs("color", temp.path(), {press(IDCANCEL), press(IDOK)}, seen);
  ASSERT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("cancelled"), "-1");
  EXPECT_EQ(child.at("accepted"), "255");
  ASSERT_TRUE(seen[1].found);
  EXPECT_EQ(seen[1].title, L"Color");
}

TEST(Bindings, InputBoxesGiveTextsAndRealsUnchanged) {
  TempDir temp;
  auto type = [](const wchar_t* text) {
    return press(IDOK, [text](HWND box, DialogInfo&) { SetDlgItemTextW(box, 1000, text); });
  };
  std::vector<DialogInfo> seen;
  ChildResult child = run_child_with_dialogs(
      "inputs", temp.path(), {press(IDOK), type(L"secret \u00e4"), type(L"2.5"), press(IDCANCEL)},
      seen);
  ASSERT_EQ(child.exit_code, kChildFinished) << child.out;
  for (const DialogInfo& box : seen) ASSERT_TRUE(box.found);
  EXPECT_EQ(child.at("string"), "Hello World!");
  EXPECT_EQ(child.at("password"), "secret \xc3\xa4");
  EXPECT_EQ(child.at("integer"), "2.5");
  EXPECT_EQ(child.at("passcode"), "0");
  EXPECT_EQ(child.out, "");
}

// ---- engine messages ---------------------------------------------------------------------

TEST(Messages, InfoAndWarningGoToStandardErrorWithoutABox) {
  for (int kind : {0, 1}) {
    TempDir temp;
    // Nobody answers: a box would keep the child waiting until the timeout.
    ChildResult child = run_child("console:" + std::to_string(kind), temp.path());
    ASSERT_EQ(child.exit_code, kChildFinished) << kind;
    EXPECT_EQ(child.at("returned"), "1");
    // The standard error stream is in text mode: the C runtime writes the line break as CR LF.
    EXPECT_EQ(child.err, "to the console \xc3\xa4\r\n") << kind;
    EXPECT_EQ(child.out, "") << kind;
  }
}

TEST(Messages, ErrorKindsShowAbortAndIgnoreAndIgnoreReturns) {
  for (int kind : {2, 3, 6, -1}) {
    TempDir temp;
    std::vector<DialogInfo> seen;
    ChildResult child = run_child_with_dialogs("debug:" + std::to_string(kind), temp.path(),
                                               {press(IDCANCEL)}, seen);
    ASSERT_TRUE(seen[0].found) << kind;
    EXPECT_EQ(seen[0].title, L"Error") << kind;
    EXPECT_EQ(seen[0].text, L"Hello World!") << kind;
    EXPECT_EQ(seen[0].button_ids(), (std::vector<int>{IDOK, IDCANCEL})) << kind;
    EXPECT_EQ(seen[0].button_text(IDOK), L"Abort") << kind;
    EXPECT_EQ(seen[0].button_text(IDCANCEL), L"Ignore") << kind;
    EXPECT_EQ(child.exit_code, kChildFinished) << kind;
    EXPECT_EQ(child.at("returned"), "1") << kind;
    EXPECT_EQ(child.err, "") << kind;
    EXPECT_EQ(child.out, "") << kind;
  }
}

TEST(Messages, AbortInAnErrorBoxEndsTheProcessWithZero) {
  TempDir temp;
  std::vector<DialogInfo> seen;
  ChildResult child = run_child_with_dialogs("debug:3", temp.path(), {press(IDOK)}, seen);
  ASSERT_TRUE(seen[0].found);
  EXPECT_EQ(child.exit_code, 0);
  EXPECT_FALSE(child.has("returned"));
}

TEST(Messages, FatalKindsShowOneAbortButtonAndEndTheProcessWithZero) {
  struct Case {
    int kind;
    Step answer;
  } cases[] = {{4, press(IDOK)}, {5, close_box()}, {4, escape()}};
  for (Case& c : cases) {
    TempDir temp;
    std::vector<DialogInfo> seen;
    ChildResult child =
        run_child_with_dialogs("debug:" + std::to_string(c.kind), temp.path(), {c.answer}, seen);
    ASSERT_TRUE(seen[0].found) << c.kind;
    EXPECT_EQ(seen[0].text, L"Hello World!") << c.kind;
    EXPECT_EQ(seen[0].button_ids(), std::vector<int>{IDOK}) << c.kind;
    EXPECT_EQ(seen[0].button_text(IDOK), L"Abort") << c.kind;
    EXPECT_EQ(child.exit_code, 0) << c.kind << " " << seen[0].answer;
    EXPECT_FALSE(child.has("returned")) << c.kind;
  }
}

TEST(Messages, ErrorBeforeTheStartUpGivesOnlyTheConsoleLines) {
  TempDir temp;
  ChildResult child = run_child("debug_before:2", temp.path());
  EXPECT_EQ(child.exit_code, kChildFinished);
  EXPECT_EQ(child.at("returned"), "1");
  EXPECT_EQ(child.out, kLoadFailure);
  EXPECT_EQ(child.err, "");
}

int main(int argc, char** argv) {
  if (const std::string scenario = child_scenario(); !scenario.empty())
    return run_scenario(scenario);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
