/*
 * Runs the game once and answers its windows until it exits or time runs out. run_tour writes the
 * two images to pick, starts the process, then polls: each new dialog is left to settle, read,
 * photographed, answered and recorded, in that order. The set of answered handles goes into the
 * search for the next dialog, and the last handle and its time tell when one is stuck. After the
 * loop come the exit code and the captured output.
 */
#include "tour_run.h"

#include <set>

#include "dialog_windows.h"
#include "files.h"
#include "window_shot.h"

namespace tour {
namespace {

constexpr wchar_t kGameClass[] = L"TandrelGameWindow";
constexpr DWORD kStuckMs = 20000;

// Index 3 of kind input gives \03-input.png inside the shots folder.
std::wstring shot_name(const TourOptions& options, const TourWindow& window) {
  wchar_t name[64];
  wsprintfW(name, L"\\%02d-%hs.png", window.index, kind_name(window.kind));
  return options.shots + name;
}

}  // namespace

bool write_solid_png(const std::wstring& path, int width, int height, uint32_t rgb) {
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.bgra.assign(size_t(width) * size_t(height), 0xFF000000u | rgb);
  return write_png(path, pixels);
}

TourResult run_tour(const TourOptions& options) {
  TourResult result;
  auto print = [&](const std::string& line) {
    if (options.print) options.print(line);
  };
  if (!write_solid_png(options.picks + L"\\" + kPickFirst, 16, 16, 0x3060C0) ||
      !write_solid_png(options.picks + L"\\" + kPickSecond, 16, 16, 0xC06030)) {
    result.error = L"cannot write the files to pick in " + options.picks;
    return result;
  }
  automation::ProcessStart start = options.game;
  // Fixed here because the same path is read back at the end.
  if (start.output_file.empty()) start.output_file = options.picks + L"\\game-output.txt";
  automation::Process game(start);
  if (!game.started()) {
    result.error = L"cannot start " + start.program;
    return result;
  }
  const automation::Target target = automation::Target::process(game.pid());

  AnswerContext context;
  context.scenario = options.scenario;
  context.process = game.handle();
  context.picks = options.picks;

  const DWORD begin = GetTickCount();
  HWND game_window = nullptr;
  std::set<HWND> answered;
  HWND last_answered = nullptr;
  DWORD last_answer_time = 0;
  bool stuck_closed = false;
  while (game.running()) {
    // Unsigned subtraction stays right when the tick count wraps around.
    if (GetTickCount() - begin > options.timeout_ms) break;
    if (!game_window) {
      game_window = automation::find_window(target, kGameClass, false);
      if (game_window) {
        result.game_window_seen = true;
        result.game_window = game_window;
        if (options.scenario == Scenario::kEscape) {
          automation::send_escape(game_window);
          result.escape_sent = true;
        }
        print("game window " + std::to_string((uintptr_t)game_window) + " of process " +
              std::to_string(game.pid()));
      }
    }
    if (game_window && result.windows.empty()) {
      std::wstring title = automation::window_text(game_window);
      if (!title.empty()) result.game_title = title;
    }
    HWND dialog = automation::find_dialog(target, answered);
    if (!dialog) {
      // Windows reuses handles, so dead ones are dropped; otherwise a new dialog with an old
      // handle could be taken for an answered one.
      for (auto it = answered.begin(); it != answered.end();)
        it = IsWindow(*it) ? std::next(it) : answered.erase(it);
      // Stuck means still visible more than 20 seconds after the answer with no new dialog
      // waiting. The last record belongs to this window, because every answer is followed by a
      // push.
      if (last_answered && !stuck_closed && IsWindow(last_answered) &&
          IsWindowVisible(last_answered) && GetTickCount() - last_answer_time > kStuckMs) {
        close_stuck_window(last_answered, result.windows.back());
        print("   " + std::to_string(result.windows.back().index) + " was still open: closed");
        result.error = L"window " + std::to_wstring(result.windows.back().index) +
                       L" stayed open after its answer and was closed by force";
        stuck_closed = true;
      }
      // Polls faster until the game window exists, so that Escape can follow its appearance
      // closely.
      Sleep(game_window ? 20 : 5);
      continue;
    }
    if (result.windows.empty() && game_window) GetWindowRect(game_window, &result.game_rect);
    automation::settle_window(dialog, 300);
    TourWindow window = read_tour_window(dialog, game_window);
    if (window.kind == Kind::kFile) {
      // The file dialog resizes itself a moment after it first shows.
      automation::settle_window(dialog, 800);
      window = read_tour_window(dialog, game_window);
    }
    window.index = int(result.windows.size()) + 1;
    // Taken before answering, which normally makes the window go away.
    Pixels picture = shoot_window(dialog);
    window.icon = icon_in_picture(picture, options.marker, &window.marker_pixels);
    if (!options.shots.empty()) {
      window.shot = shot_name(options, window);
      // A path left in the record means the picture was written.
      if (!write_png(window.shot, picture)) window.shot.clear();
    }
    answer_window(context, dialog, window);
    answered.insert(dialog);
    last_answered = dialog;
    last_answer_time = GetTickCount();
    stuck_closed = false;
    print(describe(window));
    result.windows.push_back(window);
  }
  if (game_window && result.windows.empty()) {
    std::wstring title = automation::window_text(game_window);
    if (!title.empty()) result.game_title = title;
  }
  DWORD spent = GetTickCount() - begin;
  // Gives only what is left of the budget: 300000 less 120000 spent leaves 180000. The test keeps
  // the unsigned subtraction from wrapping once the limit is passed.
  result.exit_code = game.wait(spent < options.timeout_ms ? options.timeout_ms - spent : 0);
  result.output = automation::read_file(start.output_file);
  return result;
}

}  // namespace tour
