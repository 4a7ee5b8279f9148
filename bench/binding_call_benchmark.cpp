// Times widget_get_system through the binding (define and call, as every engine call does)
// against the bare LoadLibraryW + GetProcAddress pair that each definition repeats, in one
// run, and counts the heap bytes each call leaves behind.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

#include "environment.h"
#include "libtandrel.h"

namespace {

// Live heap bytes of everything allocated through operator new.
long long live_bytes = 0;

double now_seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

// The median of several rounds of `count` calls, in microseconds per call.
template <typename F>
double microseconds_per_call(F call, int count, int rounds) {
  std::vector<double> per_call;
  for (int r = 0; r < rounds; ++r) {
    const double start = now_seconds();
    for (int k = 0; k < count; ++k) call();
    per_call.push_back((now_seconds() - start) / count * 1e6);
  }
  std::sort(per_call.begin(), per_call.end());
  return per_call[per_call.size() / 2];
}

SIZE_T private_bytes() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof counters);
  return counters.PrivateUsage;
}

}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  live_bytes += static_cast<long long>(_msize(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  live_bytes -= static_cast<long long>(_msize(p));
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

int main() {
  if (!enigma::widget_system_initialize()) return 1;
  const std::string library = enigma_user::environment_get_variable("TEMP") +
                              (sizeof(void*) == 4 ? "\\libtandrel32.dll" : "\\libtandrel64.dll");
  const std::wstring path(library.begin(), library.end());
  if (enigma_user::widget_get_system() != "Win32") {
    std::printf("the binding did not reach the library\n");
    return 1;
  }
  volatile FARPROC sink = nullptr;
  auto bare = [&] { sink = GetProcAddress(LoadLibraryW(path.c_str()), "widget_get_system"); };
  auto bound = [] { (void)enigma_user::widget_get_system(); };

  // Warm both paths, then alternate them so that both see the same machine.
  constexpr int kCalls = 2000, kRounds = 15;
  microseconds_per_call(bare, kCalls, 1);
  microseconds_per_call(bound, kCalls, 1);
  double bare_us = 0, bound_us = 0;
  std::vector<double> ratios;
  for (int pass = 0; pass < 5; ++pass) {
    const double b = microseconds_per_call(bare, kCalls, kRounds);
    const double c = microseconds_per_call(bound, kCalls, kRounds);
    ratios.push_back(c / b);
    bare_us += b / 5;
    bound_us += c / 5;
  }
  std::sort(ratios.begin(), ratios.end());

  // Memory left behind: the heap bytes still held after many calls, per call.
  constexpr int kMemoryCalls = 100000;
  const long long heap_before = live_bytes;
  const SIZE_T private_before = private_bytes();
  for (int k = 0; k < kMemoryCalls; ++k) bound();
  const double heap_per_call = double(live_bytes - heap_before) / kMemoryCalls;
  const double private_per_call = double(private_bytes() - private_before) / kMemoryCalls;

  std::printf("bits %d\n", int(sizeof(void*) * 8));
  std::printf("bare_us %.3f\n", bare_us);
  std::printf("binding_us %.3f\n", bound_us);
  std::printf("ratio %.3f\n", ratios[ratios.size() / 2]);
  std::printf("heap_bytes_per_call %.1f\n", heap_per_call);
  std::printf("private_bytes_per_call %.1f\n", private_per_call);
  return 0;
}
