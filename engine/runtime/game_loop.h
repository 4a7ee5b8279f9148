// Start-up, the main loop and the end of the game.
#ifndef TANDREL_ENGINE_RUNTIME_GAME_LOOP_H
#define TANDREL_ENGINE_RUNTIME_GAME_LOOP_H

#include <vector>

namespace enigma {

// Start-up, from the random generators to the first room. False
// when the game cannot run (no window or no graphics).
bool initialize_everything();

// Creates the window, starts up, runs one step per frame at the room speed until the game
// ends, then ends it. Returns the process's exit code.
int enigma_main(int argc, char** argv);

// The loop alone: steps until `game_end` or the quit message.
void run_main_loop();

// Room-end and game-end events of every instance, then every instance unlinked and deleted.
void game_ending();

extern bool game_isending;
extern int current_room_speed;
void set_room_speed(int steps_per_second);

// The engine's hook between the phases of a step.
void update_globals();
void audiosystem_update();

// Per-step callbacks that extensions register.
extern std::vector<void (*)()> callbacks_before_collision_event;
extern std::vector<void (*)()> callbacks_particle_updating;
extern std::vector<void (*)()> extension_update_hooks;  // once per frame, before the step
void perform_callbacks_before_collision_event();
void perform_callbacks_particle_updating();

}  // namespace enigma

namespace enigma_user {
void game_end();
}

#endif
