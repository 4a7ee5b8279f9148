// Runs one scenario of this test program in a child process with its own TEMP, so that each
// gets a fresh start-up, and collects its exit code, console output and report.
#ifndef TANDREL_TEST_CHILD_PROCESS_H
#define TANDREL_TEST_CHILD_PROCESS_H

#include <windows.h>

#include <map>
#include <string>

#include "test_support.h"

namespace tandrel_test {

struct ChildResult {
  int exit_code = -1;  // -1: did not start or did not end in time
  std::string out;     // standard output
  std::string err;     // standard error
  std::map<std::string, std::string> report;  // what the scenario wrote with report_line()
  bool has(const std::string& key) const { return report.count(key) != 0; }
  std::string at(const std::string& key) const {
    auto found = report.find(key);
    return found == report.end() ? "<missing>" : found->second;
  }
};

class ChildProcess {
 public:
  // Starts this program with "--child=<scenario> <report file>" and TEMP set to temp.
  ChildProcess(const std::string& scenario, const std::wstring& temp);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  DWORD pid() const { return process_.dwProcessId; }
  // Waits for the end (pumping this thread's messages meanwhile) and collects the results.
  ChildResult wait(int timeout_ms = 60000);

 private:
  TempDir files_;  // the child's console output and report
  PROCESS_INFORMATION process_ = {};
  bool waited_ = false;
};

// Child side: adds "key=value" to the report (written at once, so it survives an exit
// from inside a call).
void report_line(const std::string& key, const std::string& value);
// Child side: where report_line() writes.
void set_report_file(const std::wstring& path);

}  // namespace tandrel_test

#endif
