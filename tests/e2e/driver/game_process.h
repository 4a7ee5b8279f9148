// The game, started as a child process with its own working folder, TEMP and console
// output file.
#ifndef TANDREL_TOUR_GAME_PROCESS_H
#define TANDREL_TOUR_GAME_PROCESS_H

#include <windows.h>

#include <string>

#include "handles.h"

namespace tour {

struct GameStart {
  std::wstring exe;          // the game program
  std::wstring directory;    // its working folder (empty: the program's own folder)
  std::wstring temp;         // TEMP and TMP for the game (empty: inherited)
  std::wstring output_file;  // its standard output and error go here (empty: inherited)
};

class GameProcess {
 public:
  // Starts the game; ok() tells whether it runs.
  explicit GameProcess(const GameStart& start);
  ~GameProcess();  // ends the game if it still runs
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool ok() const { return bool(process_); }
  DWORD pid() const { return pid_; }
  HANDLE handle() const { return process_.get(); }
  bool running() const;
  // Waits for the end; the exit code, or -1 when the game did not end in time (it is
  // ended then).
  int wait(DWORD timeout_ms);
  const std::wstring& error() const { return error_; }

 private:
  Handle process_;
  DWORD pid_ = 0;
  std::wstring error_;
};

// The whole file as text (the game's console output); empty if it cannot be read.
std::string read_text_file(const std::wstring& path);

}  // namespace tour

#endif
