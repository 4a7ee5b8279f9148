#include "test_support.h"

#include <shellapi.h>
#include <stdio.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace tandrel_test {
namespace {

LRESULT CALLBACK owner_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

const wchar_t* owner_class() {
  static ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = owner_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TandrelTestOwner";
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    return RegisterClassW(&wc);
  }();
  (void)atom;
  return L"TandrelTestOwner";
}

void remove_tree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        remove_tree(full);
      else
        DeleteFileW(full.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(path.c_str());
}

}  // namespace

OwnerWindow::OwnerWindow(int x, int y, int width, int height, HICON small_icon) {
  hwnd_ = CreateWindowExW(0, owner_class(), L"Tandrel test owner", WS_OVERLAPPEDWINDOW, x, y,
                          width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (small_icon) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, (LPARAM)small_icon);
  ShowWindow(hwnd_, SW_SHOW);
  MoveWindow(hwnd_, x, y, width, height, TRUE);
  SetForegroundWindow(hwnd_);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

OwnerWindow::~OwnerWindow() { DestroyWindow(hwnd_); }

std::string OwnerWindow::id_text() const {
  return std::to_string((long long)(intptr_t)hwnd_);
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  wchar_t base[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, base);
  for (;;) {
    path_ = std::wstring(base) + L"tandrel-test-" + std::to_wstring(GetCurrentProcessId()) +
            L"-" + std::to_wstring(counter++);
    if (CreateDirectoryW(path_.c_str(), nullptr)) break;
  }
}

TempDir::~TempDir() { remove_tree(path_); }

void TempDir::write(const std::wstring& name, const std::string& bytes) const {
  HANDLE handle = CreateFileW(file(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
  CloseHandle(handle);
}

std::string read_file(const std::wstring& path, const std::string& if_missing) {
  FILE* in = _wfopen(path.c_str(), L"rb");
  if (!in) return if_missing;
  std::string out;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, in)) > 0) out.append(buffer, got);
  fclose(in);
  return out;
}

std::string bmp_image(int width, int height) {
  int row = (width * 3 + 3) & ~3;
  int pixels = row * height;
  std::string out(54 + pixels, '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (char)(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  out[26] = 1;
  out[28] = 24;
  put32(34, pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      char* p = &out[54 + y * row + x * 3];
      p[0] = (char)0x20;
      p[1] = (char)(x * 10);
      p[2] = (char)0xE0;
    }
  return out;
}

int run_process(const std::wstring& command_line, int timeout_ms, const wchar_t* environment) {
  std::vector<wchar_t> command(command_line.begin(), command_line.end());
  command.push_back(0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                      environment ? CREATE_UNICODE_ENVIRONMENT : 0, (void*)environment, nullptr,
                      &startup, &process))
    return -1;
  // Keep pumping while waiting: the child's dialogs may take a window of this thread as
  // their owner (the foreground window) and send it messages.
  DWORD code = (DWORD)-1;
  DWORD start = GetTickCount();
  for (;;) {
    DWORD left = (DWORD)timeout_ms - std::min<DWORD>(GetTickCount() - start, timeout_ms);
    DWORD woke = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, left, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) {
      GetExitCodeProcess(process.hProcess, &code);
      break;
    }
    if (woke != WAIT_OBJECT_0 + 1) {
      TerminateProcess(process.hProcess, 99);
      break;
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return (int)code;
}

int run_self(const std::wstring& arguments, int timeout_ms) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return run_process(L"\"" + std::wstring(self) + L"\" " + arguments, timeout_ms);
}

}  // namespace tandrel_test
