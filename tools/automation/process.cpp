#include "process.h"

#include <shellapi.h>

#include <cwchar>
#include <memory>

#include "dialog_windows.h"

namespace automation {
namespace {

class EnvironmentStrings {
 public:
  EnvironmentStrings() : block_(GetEnvironmentStringsW()) {}
  ~EnvironmentStrings() {
    if (block_) FreeEnvironmentStringsW(block_);
  }
  EnvironmentStrings(const EnvironmentStrings&) = delete;
  EnvironmentStrings& operator=(const EnvironmentStrings&) = delete;
  const wchar_t* get() const { return block_; }

 private:
  wchar_t* block_;
};

// This process's environment with TEMP replaced, as a CreateProcess block.
std::wstring environment_with_temp(const std::wstring& temp) {
  std::wstring block;
  EnvironmentStrings current;
  for (const wchar_t* entry = current.get(); entry && *entry; entry += wcslen(entry) + 1)
    if (_wcsnicmp(entry, L"TEMP=", 5) != 0) block.append(entry, wcslen(entry) + 1);
  return block + L"TEMP=" + temp + L'\0';
}

Handle inheritable_file(const std::wstring& path) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return Handle(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

Process::Process(const ProcessStart& start) {
  std::wstring command = L"\"" + start.program + L"\" " + start.arguments;
  std::wstring environment = environment_with_temp(start.temp);
  Handle output = inheritable_file(start.output_file);
  Handle error = start.error_file.empty() ? Handle() : inheritable_file(start.error_file);
  if (!output) return;

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output.get();
  startup.hStdError = error ? error.get() : output.get();
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(start.program.c_str(), command.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT, start.temp.empty() ? nullptr : environment.data(),
                      start.directory.empty() ? nullptr : start.directory.c_str(), &startup, &info))
    return;
  Handle thread(info.hThread);
  process_ = Handle(info.hProcess);
  pid_ = info.dwProcessId;
}

Process::~Process() { terminate(); }

bool Process::running() const {
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

int Process::wait(DWORD timeout_ms) {
  // The child's dialogs may take a window of this thread as their owner (the foreground
  // window) and send it messages, so they are handled meanwhile.
  const auto ended = [this] {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    return !running();
  };
  DWORD code = 0;
  if (wait_until(ended, int(timeout_ms)) && GetExitCodeProcess(process_.get(), &code))
    return int(code);
  terminate();
  return -1;
}

void Process::terminate() {
  if (!running()) return;
  TerminateProcess(process_.get(), 99);
  WaitForSingleObject(process_.get(), 10000);
}

std::vector<std::wstring> command_line_arguments() {
  int count = 0;
  const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(
      CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  if (!words) return {};
  return {words.get() + 1, words.get() + count};
}

}  // namespace automation
