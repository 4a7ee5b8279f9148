/*
 * Starts the game as a child process, polls or waits for its end, and reads back text files such
 * as its output. The constructor prepares the command line, environment and output redirection
 * before the one CreateProcessW call. If it fails, process_ stays empty and error_ says why;
 * running() is then false and wait() gives -1. A game that outlasts its wait or its GameProcess
 * object is terminated.
 */
#include "game_process.h"

#include <cwctype>
#include <vector>

namespace tour {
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

// Compares the part before the equals sign without regard to case, as Windows does for variable
// names. For TEMP, "Temp=C:\x" matches, while "TEMPLATE=x" does not, because its fifth character
// is not the equals sign.
bool names_variable(const std::wstring& entry, const wchar_t* name) {
  size_t n = wcslen(name);
  if (entry.size() <= n || entry[n] != L'=') return false;
  for (size_t i = 0; i < n; ++i)
    if (std::towupper(entry[i]) != std::towupper(name[i])) return false;
  return true;
}

// This process's environment with TEMP and TMP replaced, as a CreateProcess block.
std::vector<wchar_t> environment_with_temp(const std::wstring& temp) {
  std::vector<wchar_t> block;
  EnvironmentStrings current;
  // The block is a run of null-terminated strings closed by an empty one, so each step skips one
  // string and its null.
  for (const wchar_t* p = current.get(); p && *p; p += wcslen(p) + 1) {
    std::wstring entry = p;
    if (names_variable(entry, L"TEMP") || names_variable(entry, L"TMP")) continue;
    block.insert(block.end(), entry.begin(), entry.end());
    block.push_back(0);
  }
  for (const wchar_t* name : {L"TEMP=", L"TMP="}) {
    std::wstring entry = name + temp;
    block.insert(block.end(), entry.begin(), entry.end());
    block.push_back(0);
  }
  // This second null closes the block; without it CreateProcessW would read on past the end.
  block.push_back(0);
  return block;
}

// "C:\g\game.exe" gives "C:\g"; a bare "game.exe" gives ".", the current folder.
std::wstring folder_of(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace

GameProcess::GameProcess(const GameStart& start) {
  std::wstring command = L"\"" + start.exe + L"\"";
  // CreateProcessW may write into its command line, so it gets a mutable, null-terminated copy.
  std::vector<wchar_t> command_line(command.begin(), command.end());
  command_line.push_back(0);
  std::vector<wchar_t> environment;
  if (!start.temp.empty()) environment = environment_with_temp(start.temp);
  std::wstring directory = start.directory.empty() ? folder_of(start.exe) : start.directory;

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // Declared outside the block below so that the handle is still open when CreateProcessW passes
  // it on.
  Handle output;
  if (!start.output_file.empty()) {
    // TRUE marks the handle as inheritable. CreateProcessW must also be told to inherit handles,
    // which happens below just when there is an output file.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    output = Handle(CreateFileW(start.output_file.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output) {
      error_ = L"cannot create " + start.output_file;
      return;
    }
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
  }
  PROCESS_INFORMATION info = {};
  // An empty environment means the child inherits this process's own. A built one is made of wide
  // characters, and the flag has to say so.
  if (!CreateProcessW(start.exe.c_str(), command_line.data(), nullptr, nullptr,
                      output ? TRUE : FALSE,
                      environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT,
                      environment.empty() ? nullptr : environment.data(), directory.c_str(),
                      &startup, &info)) {
    error_ = L"cannot start " + start.exe + L" (error " + std::to_wstring(GetLastError()) + L")";
    return;
  }
  Handle thread(info.hThread);
  process_ = Handle(info.hProcess);
  pid_ = info.dwProcessId;
}

GameProcess::~GameProcess() {
  if (running()) {
    // Termination is asynchronous, so the wait gives the process up to ten seconds to be really
    // gone before its files are touched.
    TerminateProcess(process_.get(), 99);
    WaitForSingleObject(process_.get(), 10000);
  }
}

bool GameProcess::running() const {
  // A zero timeout only polls: the process handle is signalled once the process has ended, so a
  // timeout means it still runs.
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

int GameProcess::wait(DWORD timeout_ms) {
  if (!process_) return -1;
  if (WaitForSingleObject(process_.get(), timeout_ms) != WAIT_OBJECT_0) {
    TerminateProcess(process_.get(), 99);
    WaitForSingleObject(process_.get(), 10000);
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return int(code);
}

std::string read_text_file(const std::wstring& path) {
  // Sharing write access lets the file be read while the game still holds it open for output.
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return "";
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got) text.append(buffer, got);
  return text;
}

}  // namespace tour
