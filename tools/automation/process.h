// A child process with its own working folder, TEMP and console output files.
#ifndef TANDREL_TOOLS_AUTOMATION_PROCESS_H
#define TANDREL_TOOLS_AUTOMATION_PROCESS_H

#include <windows.h>

#include <string>
#include <vector>

#include "handles.h"

namespace automation {

struct ProcessStart {
  std::wstring program;
  std::wstring arguments;
  std::wstring directory;    // its working folder (empty: this process's)
  std::wstring temp;         // its TEMP (empty: this process's)
  std::wstring output_file;  // receives its standard output
  std::wstring error_file;   // receives its standard error (empty: the output file)
};

class Process {
 public:
  explicit Process(const ProcessStart& start);  // check started()
  ~Process();                                   // ends the process if it still runs
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return bool(process_); }
  DWORD pid() const { return pid_; }
  HANDLE handle() const { return process_.get(); }
  bool running() const;
  // The exit code, or -1 when the process did not start or did not end in time (it is ended
  // then).
  int wait(DWORD timeout_ms);

 private:
  void terminate();

  Handle process_;
  DWORD pid_ = 0;
};

// This process's own arguments, without the program.
std::vector<std::wstring> command_line_arguments();

}  // namespace automation

#endif
