// A program that crashes under our Wine prefix ends at once, so its test fails at once.
#include <gtest/gtest.h>
#include <windows.h>

#include "child_process.h"

using namespace tandrel_test;

TEST(Crash, EndsTheProgramWithoutADialog) {
  // Nobody answers: behind a crash dialog the child would wait until the timeout.
  EXPECT_EQ(DWORD(ChildProcess("crash").wait().exit_code), EXCEPTION_ACCESS_VIOLATION);
}

int main(int argc, char** argv) {
  if (!child_scenario().empty()) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return kChildFinished;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
