// Starts a program, waits until it shows its first visible window, ends it, and prints the
// median time to that window over several starts, in milliseconds:
//   startup_benchmark PROGRAM [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK look(HWND window, LPARAM data) {
  auto* s = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == s->process && IsWindowVisible(window)) {
    s->found = true;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds from CreateProcess to the first visible window, or a negative number.
double one_start(const std::wstring& program) {
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return -1;
  }
  double elapsed = -1;
  const DWORD deadline = GetTickCount() + 60000;
  while (GetTickCount() < deadline) {
    Search s = {process.dwProcessId, false};
    EnumWindows(look, reinterpret_cast<LPARAM>(&s));
    QueryPerformanceCounter(&now);
    if (s.found) {
      elapsed = double(now.QuadPart - start.QuadPart) * 1000 / double(frequency.QuadPart);
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  wchar_t program[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, argv[1], -1, program, MAX_PATH);
  std::vector<double> times;
  one_start(program);  // the first start also fills the system's file cache
  for (int k = 0; k < runs; ++k) {
    const double t = one_start(program);
    if (t < 0) {
      std::printf("no window\n");
      return 1;
    }
    times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  std::printf("milliseconds %.1f\n", times[times.size() / 2]);
  return 0;
}
