// The end-to-end cases take the game program's path as their one argument.
#include <gtest/gtest.h>

#include "tour_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) {
    std::wstring path = automation::wide(argv[1]);
    for (wchar_t& c : path)
      if (c == L'/') c = L'\\';
    tandrel_e2e::set_game_path(path);
  }
  return RUN_ALL_TESTS();
}
