/*
 * Runs a scenario in a second copy of the running executable and brings its results back through
 * files. The constructor starts the copy with its output redirected to two files and the path of a
 * third on the command line; wait() pumps messages until the child ends, then reads all three into
 * a ChildResult. In the child, set_report_file() has to run before the first report_line(), which
 * appends to that path. Writer and parser share one format, key=value on a line of its own.
 */
#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <vector>

#include "dialog_driver.h"
#include "test_support.h"

namespace tandrel_test {

namespace {

std::wstring report_path;

// Compares without regard to case, as Windows does for variable names. The length test keeps the
// index of the equals sign in range, and that sign must follow at once: for TEMP, "TEMPDIR=x"
// fails because position 4 holds D.
bool names_variable(const std::wstring& entry, const std::wstring& name) {
  if (entry.size() <= name.size() || entry[name.size()] != L'=') return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::towupper(entry[i]) != std::towupper(name[i])) return false;
  }
  return true;
}

// This process's environment with TEMP replaced.
std::vector<wchar_t> environment_with_temp(const std::wstring& temp) {
  std::vector<wchar_t> block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1) {
    std::wstring line(entry);
    if (names_variable(line, L"TEMP")) continue;
    block.insert(block.end(), line.begin(), line.end());
    block.push_back(0);
  }
  FreeEnvironmentStringsW(strings);
  std::wstring line = L"TEMP=" + temp;
  block.insert(block.end(), line.begin(), line.end());
  block.push_back(0);
  // An environment block ends with an empty string, so a second null follows the one that closes
  // the last entry.
  block.push_back(0);
  return block;
}

HANDLE inheritable_file(const std::wstring& path) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& scenario, const std::wstring& temp) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --child=" + wide(scenario) + L" \"" +
                         files_.file(L"report.txt") + L"\"";
  // CreateProcessW may write into its command line, so it gets a mutable, null-terminated buffer.
  std::vector<wchar_t> line(command.begin(), command.end());
  line.push_back(0);
  std::vector<wchar_t> environment = environment_with_temp(temp);
  HANDLE out = inheritable_file(files_.file(L"stdout.txt"));
  HANDLE err = inheritable_file(files_.file(L"stderr.txt"));
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out;
  startup.hStdError = err;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                      environment.data(), nullptr, &startup, &process_)) {
    // A zeroed process_ marks a failed start: wait() then returns the default result and the
    // destructor touches no handle.
    process_ = {};
  }
  // The child holds its own inherited handles, so the parent's can go whether or not the start
  // succeeded.
  CloseHandle(out);
  CloseHandle(err);
}

ChildProcess::~ChildProcess() {
  // files_ is destroyed after this body, so a child nobody waited for is ended first.
  if (process_.hProcess && !waited_) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 10000);
  }
  if (process_.hThread) CloseHandle(process_.hThread);
  if (process_.hProcess) CloseHandle(process_.hProcess);
}

ChildResult ChildProcess::wait(int timeout_ms) {
  ChildResult result;
  if (!process_.hProcess) return result;
  waited_ = true;
  const DWORD start = GetTickCount();
  for (;;) {
    // Unsigned subtraction survives a wrap of the tick count. The clamp keeps the remaining time
    // from going below zero: 60010 ms elapsed of 60000 counts as 60000 and waits 0.
    DWORD elapsed = std::min<DWORD>(GetTickCount() - start, static_cast<DWORD>(timeout_ms));
    DWORD woke = MsgWaitForMultipleObjects(1, &process_.hProcess, FALSE,
                                           static_cast<DWORD>(timeout_ms) - elapsed, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(process_.hProcess, &code);
      result.exit_code = static_cast<int>(code);
      break;
    }
    // On a timeout or a failed wait exit_code stays -1, but whatever the child wrote is still
    // collected.
    if (woke != WAIT_OBJECT_0 + 1) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 10000);
      break;
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  result.out = read_file(files_.file(L"stdout.txt"));
  result.err = read_file(files_.file(L"stderr.txt"));
  const std::string report = read_file(files_.file(L"report.txt"));
  size_t at = 0;
  while (at < report.size()) {
    size_t end = report.find('\n', at);
    if (end == std::string::npos) end = report.size();
    const std::string line = report.substr(at, end - at);
    const size_t equals = line.find('=');
    // Splits at the first equals sign, so "a=b=c" stores "b=c" under a. A repeated key keeps its
    // last value.
    if (equals != std::string::npos) result.report[line.substr(0, equals)] = line.substr(equals + 1);
    at = end + 1;
  }
  return result;
}

void set_report_file(const std::wstring& path) { report_path = path; }

void report_line(const std::string& key, const std::string& value) {
  // Binary mode keeps the line end a bare \n, so no \r ends up in a parsed value.
  FILE* file = _wfopen(report_path.c_str(), L"ab");
  if (!file) return;
  const std::string line = key + "=" + value + "\n";
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}

}  // namespace tandrel_test
