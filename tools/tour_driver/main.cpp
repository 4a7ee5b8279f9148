// tour_driver: runs the demo game and answers every window of its dialog tour.
//
//   tour_driver --game PATH [--dir FOLDER] [--temp FOLDER] [--scenario NAME]
//               [--shots FOLDER] [--files FOLDER] [--timeout SECONDS]
//
// Scenarios: confirm (the default), cancel, abort, escape, close. Prints one line per window and
// the game's console output, saves a PNG of each window under --shots, and ends with the
// game's exit code.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <memory>
#include <string>

#include "files.h"
#include "tour_run.h"
#include "utf.h"

namespace {

void print_line(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

int usage(const char* why) {
  std::fprintf(stderr,
               "tour_driver: %s\nusage: tour_driver --game PATH [--dir FOLDER] [--temp FOLDER]"
               " [--scenario confirm|cancel|abort|escape|close] [--shots FOLDER] [--files FOLDER]"
               " [--timeout SECONDS]\n",
               why);
  return 2;
}

std::wstring full_path(const std::wstring& path) {
  wchar_t full[MAX_PATH * 2] = {};
  DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr);
  return n && n < MAX_PATH * 2 ? std::wstring(full) : path;
}

}  // namespace

int main() {
  const std::vector<std::wstring> args = automation::command_line_arguments();
  tour::TourOptions options;
  std::wstring files;
  for (size_t i = 0; i < args.size(); ++i) {
    std::wstring name = args[i];
    if (i + 1 >= args.size()) return usage("an option lacks its value");
    std::wstring value = args[++i];
    if (name == L"--game")
      options.game.program = full_path(value);
    else if (name == L"--dir")
      options.game.directory = full_path(value);
    else if (name == L"--temp")
      options.game.temp = value;
    else if (name == L"--shots")
      options.shots = full_path(value);
    else if (name == L"--files")
      files = full_path(value);
    else if (name == L"--timeout")
      options.timeout_ms = DWORD(_wtoi(value.c_str())) * 1000;
    else if (name == L"--scenario") {
      if (!tour::parse_scenario(automation::utf8(value), &options.scenario))
        return usage("unknown scenario");
    } else {
      return usage("unknown option");
    }
  }
  if (options.game.program.empty()) return usage("no game given");
  if (!options.shots.empty()) SHCreateDirectoryExW(nullptr, options.shots.c_str(), nullptr);

  // The files to pick live in a folder of their own, removed at the end unless given.
  std::unique_ptr<automation::TempDir> own_files;
  if (files.empty()) {
    own_files = std::make_unique<automation::TempDir>();
    files = own_files->path();
  } else {
    SHCreateDirectoryExW(nullptr, files.c_str(), nullptr);
  }
  options.picks = files;
  options.print = print_line;

  print_line(std::string("scenario ") + tour::scenario_name(options.scenario) + ", game " +
             automation::utf8(options.game.program));
  tour::TourResult result = tour::run_tour(options);
  if (!result.error.empty()) {
    print_line("tour_driver: " + automation::utf8(result.error));
    return 2;
  }
  print_line("game window title \"" + tour::one_line(result.game_title) + "\", " +
             std::to_string(result.windows.size()) + " windows answered");
  if (!result.output.empty()) {
    print_line("game console output:");
    std::fputs(result.output.c_str(), stdout);
    if (result.output.back() != '\n') std::fputs("\n", stdout);
  }
  if (result.exit_code < 0) {
    print_line("the game did not end in time");
    return 1;
  }
  print_line("game exited with code " + std::to_string(result.exit_code));
  return result.exit_code;
}
