// Runs one scenario of this test program in a child process with its own TEMP, so that each
// gets a fresh start-up, and collects its exit code, console output and report.
#ifndef TANDREL_TESTS_DRIVER_CHILD_PROCESS_H
#define TANDREL_TESTS_DRIVER_CHILD_PROCESS_H

#include <map>
#include <string>

#include "process.h"
#include "test_support.h"

namespace tandrel_test {

// The exit code of a scenario that ran to its end. Not 0: that is how the library's error box
// ends a process, wherever the scenario had got to.
constexpr int kChildFinished = 42;

struct ChildResult {
  int exit_code = -1;                         // -1: did not start or did not end in time
  std::string out;                            // standard output
  std::string err;                            // standard error
  std::map<std::string, std::string> report;  // what the scenario wrote with report_line()
  bool has(const std::string& key) const { return report.count(key) != 0; }
  std::string at(const std::string& key) const {
    auto found = report.find(key);
    return found == report.end() ? "<missing>" : found->second;
  }
};

class ChildProcess {
 public:
  // Starts this program with "--child=<scenario>" and, when it is given, TEMP set to temp.
  explicit ChildProcess(const std::string& scenario, const std::wstring& temp = L"");

  DWORD pid() const { return process_.pid(); }
  // Waits for the end and collects the results.
  ChildResult wait(int timeout_ms = 60000);

 private:
  TempDir files_;  // the child's console output and report
  Process process_;
};

// The scenario that this process was started for; empty in the test program itself.
std::string child_scenario();

// Child side: adds "key=value" to the report (written at once, so it survives an exit
// from inside a call).
void report_line(const std::string& key, const std::string& value);

}  // namespace tandrel_test

#endif
