// Runs the game's loop for 10 s with nothing to do but wait for the next step, and
// prints the steps per second, the spread of the times between steps and the CPU time used
// per second.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game_classes.h"
#include "game_data.h"
#include "game_loop.h"
#include "window.h"

namespace {
LARGE_INTEGER frequency, started;
long long steps = 0;
constexpr double kSeconds = 10;
std::vector<double> step_times;  // seconds since the first step

double seconds_since_start() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return double(now.QuadPart - started.QuadPart) / frequency.QuadPart;
}

double cpu_seconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto value = [](FILETIME t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  return (value(kernel) + value(user)) / 1e7;
}
}  // namespace

int main(int argc, char** argv) {
  // --no-redraw: the loop and the window alone, without drawing the room.
  const bool redraw = !(argc > 1 && std::string(argv[1]) == "--no-redraw");
  if (!enigma::window_initialize() || !enigma::initialize_everything()) return 1;
  // The dialog tour would stop the loop: keep its alarm from running out.
  static_cast<enigma::OBJ_obj_example*>(enigma::fetch_instance_by_int(100001))->alarm[0] = -1.0;
  enigma_user::automatic_redraw = redraw;
  QueryPerformanceFrequency(&frequency);
  double cpu_at_start = 0;
  enigma::callbacks_particle_updating.push_back([] {
    if (steps == 0) QueryPerformanceCounter(&started);
    step_times.push_back(seconds_since_start());
    if (steps > 0 && seconds_since_start() >= kSeconds) enigma_user::game_end();
    ++steps;
  });
  cpu_at_start = cpu_seconds();
  enigma::run_main_loop();
  const double elapsed = seconds_since_start();
  const double cpu = cpu_seconds() - cpu_at_start;
  enigma::game_ending();
  enigma::window_destroy();
  const double rate = (steps - 1) / elapsed;
  // Jitter: how far the times between steps stray from their mean.
  double mean = 0, spread = 0, worst = 0;
  const size_t gaps = step_times.size() > 1 ? step_times.size() - 1 : 0;
  for (size_t k = 0; k < gaps; ++k) mean += (step_times[k + 1] - step_times[k]) / double(gaps);
  for (size_t k = 0; k < gaps; ++k) {
    const double off = step_times[k + 1] - step_times[k] - mean;
    spread += off * off / double(gaps);
    worst = std::max(worst, std::fabs(off));
  }
  std::printf("steps_per_second %.3f\n", rate);
  std::printf("jitter_ms %.2f\n", std::sqrt(spread) * 1000);
  std::printf("worst_jitter_ms %.2f\n", worst * 1000);
  std::printf("cpu_percent %.1f\n", cpu / elapsed * 100);
  return 0;
}
