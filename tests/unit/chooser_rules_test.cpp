#include "chooser_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tandrel;

namespace {

std::wstring filter_list(const std::string& filter) {
  wchar_t out[kFilterUnits + 1];
  if (!convert_filter(filter.c_str(), out)) return L"<too long>";
  // The list ends at the first pair of NULs; keep both so that the end shows.
  size_t n = 0;
  while (n + 1 < kFilterUnits + 1 && !(out[n] == 0 && out[n + 1] == 0)) ++n;
  return std::wstring(out, n + 2);
}

std::wstring initial_name(const std::string& name) {
  wchar_t out[kNameUnits];
  if (!convert_initial_name(name.c_str(), out)) return L"<too long>";
  return out;
}

// The dialog's answer from its NUL-separated parts. Unless given, the first name's offset
// is set as the dialog sets it: after the folder's NUL when names follow, else after the
// last backslash of the one path.
std::wstring joined(const std::wstring& answer, size_t offset = 0) {
  wchar_t buffer[kNameUnits] = {};
  answer.copy(buffer, kNameUnits);
  size_t first = wcslen(buffer);
  if (offset == 0)
    offset = first + 1 < kNameUnits && buffer[first + 1] ? first + 1
                                                         : std::wstring(buffer).rfind(L'\\') + 1;
  WideText text = join_chosen_files(buffer, offset);
  return std::wstring(text.c_str(), text.size());
}

std::wstring folder(const wchar_t* path) {
  WideText text = with_trailing_backslash(path);
  return std::wstring(text.c_str(), text.size());
}

}  // namespace

TEST(ChooserRules, FilterGetsTwoBarsAndEveryBarBecomesASeparator) {
  using namespace std::string_literals;
  struct {
    std::string filter;
    std::wstring list;
  } cases[] = {
      {"", L"\0\0"s},
      {"Images (*.png *.gif)|*.png;*.gif|All Files (*.*)|*.*",
       L"Images (*.png *.gif)\0*.png;*.gif\0All Files (*.*)\0*.*\0\0"s},
      {"Bilder \xC3\xBC|*.b\xC3\xA4r", L"Bilder \u00FC\0*.b\u00E4r\0\0"s},
      {"\xFF|*.x", L"\uFFFD\0*.x\0\0"s},
      {std::string(509, 'f'), std::wstring(509, L'f') + L"\0\0"s},
      {std::string(510, 'f'), L"<too long>"},
      {std::string(1 << 20, '|'), L"<too long>"},
  };
  for (auto& c : cases) EXPECT_EQ(filter_list(c.filter), c.list) << c.filter.substr(0, 40);

  wchar_t out[kFilterUnits + 1];
  ASSERT_TRUE(convert_filter(nullptr, out));
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  // A refused filter leaves nothing behind for the dialog to read.
  ASSERT_FALSE(convert_filter(std::string(600, 'z').c_str(), out));
  EXPECT_EQ(std::wstring(out, 3), std::wstring(3, L'\0'));
}

TEST(ChooserRules, InitialNameLosesItsTrailingSeparatorsAndMustFit) {
  struct {
    std::string name;
    std::wstring shown;
  } cases[] = {
      {"C:\\games\\save.dat", L"C:\\games\\save.dat"},
      {"C:\\games\\", L"C:\\games"},
      {"dir/\\/\\", L"dir"},
      {"\\/\\", L""},
      {"", L""},
      {"caf\xC3\xA9/", L"caf\u00E9"},
      {"a\\b\\c", L"a\\b\\c"},
      {std::string(4095, 'n') + "\\\\//", std::wstring(4095, L'n')},
      {std::string(4096, 'n'), L"<too long>"},
      {std::string(2047, 'n') + "\xF0\x9F\x98\x80", std::wstring(2047, L'n') + L"\U0001F600"},
      {std::string(4094, 'n') + "\xF0\x9F\x98\x80", L"<too long>"},
  };
  for (auto& c : cases) EXPECT_EQ(initial_name(c.name), c.shown) << c.name.substr(0, 40);
  EXPECT_EQ(initial_name(std::string(1 << 20, 'n')), L"<too long>");
  wchar_t out[kNameUnits];
  ASSERT_TRUE(convert_initial_name(nullptr, out));
  EXPECT_EQ(out[0], 0);
}

TEST(ChooserRules, ChosenFilesJoinFolderAndNameWithOneBackslash) {
  using namespace std::string_literals;
  struct {
    std::wstring answer;
    std::wstring result;
  } cases[] = {
      {L"C:\\probe\\one.png\0\0"s, L"C:\\probe\\one.png"},
      {L"C:\\probe\0a.png\0b.png\0\0"s, L"C:\\probe\\a.png\nC:\\probe\\b.png"},
      // a drive root keeps its single backslash
      {L"C:\\\0a.png\0b.png\0\0"s, L"C:\\a.png\nC:\\b.png"},
      // a network folder keeps its leading pair
      {L"\\\\server\\share\0a\0b\0\0"s, L"\\\\server\\share\\a\n\\\\server\\share\\b"},
      {L"\\\\server\\share\\one.txt\0\0"s, L"\\\\server\\share\\one.txt"},
      {L"\0\0"s, L""},
  };
  for (auto& c : cases) EXPECT_EQ(joined(c.answer), c.result);
  // One path shorter than the initial name: what is left of the name after it is not read.
  EXPECT_EQ(joined(L"C:\\a.txt\0itial-name.txt\0"s, 3), L"C:\\a.txt");
}

TEST(ChooserRules, JoinedTextOf4094UnitsOrMoreDropsItsLastPath) {
  // "C:\d\" + name: two paths and a line feed are 11 units plus the two names.
  auto answer = [](size_t first, size_t second) {
    return std::wstring(L"C:\\d") + L'\0' + std::wstring(first, L'a') + L'\0' +
           std::wstring(second, L'b') + L'\0' + L'\0';
  };
  std::wstring first_path = L"C:\\d\\" + std::wstring(2000, L'a');
  EXPECT_EQ(joined(answer(2000, 2082)).size(), 4093u) << "under the limit: both paths";
  EXPECT_EQ(joined(answer(2000, 2083)), first_path) << "4,094 units: the last path goes";
  EXPECT_EQ(joined(answer(2000, 2084)), first_path) << "4,095 units";

  // Far beyond the limit: the folder repeats in every path; only whole paths remain.
  std::wstring dir = L"C:\\" + std::wstring(997, L'd');
  std::wstring many = dir + L'\0';
  for (wchar_t name : {L'x', L'y', L'z'}) many += std::wstring(1000, name) + L'\0';
  std::wstring expected =
      dir + L"\\" + std::wstring(1000, L'x') + L"\n" + dir + L"\\" + std::wstring(1000, L'y');
  EXPECT_EQ(joined(many + L'\0'), expected);
}

TEST(ChooserRules, AnswerWithoutTerminatorIsReadNoFurtherThanTheBuffer) {
  wchar_t buffer[kNameUnits];
  for (wchar_t& unit : buffer) unit = L'q';
  EXPECT_EQ(join_chosen_files(buffer, 0).size(), kNameUnits);
  EXPECT_EQ(join_chosen_files(buffer, kNameUnits + 7).size(), kNameUnits);
  buffer[10] = 0;  // a folder, then names running to the buffer's end
  EXPECT_LE(join_chosen_files(buffer, 11).size(), kNameUnits - 1);
}

TEST(ChooserRules, FolderEndsInExactlyOneBackslash) {
  EXPECT_EQ(folder(L"C:\\users\\games"), L"C:\\users\\games\\");
  EXPECT_EQ(folder(L"C:\\"), L"C:\\");
  EXPECT_EQ(folder(L"\\\\server\\share"), L"\\\\server\\share\\");
  EXPECT_EQ(folder(L""), L"");
  EXPECT_EQ(folder(nullptr), L"");
}

TEST(ChooserRules, ColorIsTruncatedTowardZero) {
  struct {
    double real;
    uint32_t color;
  } cases[] = {
      {255, 255},          {255.9, 255},          {0x00FF8040, 0x00FF8040},
      {-0.7, 0},           {-1, 0xFFFFFFFFu},     {std::nan(""), 0},
      {1e300, 0x7FFFFFFF}, {-1e300, 0x80000000u}, {INFINITY, 0x7FFFFFFF},
  };
  for (auto& c : cases) EXPECT_EQ(color_from_real(c.real), c.color) << c.real;
}
