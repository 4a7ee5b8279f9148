/*
 * Takes the game from window creation through start-up and the stepped loop to teardown. Each pass
 * of the loop either waits for messages until the pacer's deadline or runs one step: extension
 * hooks, ENIGMA_events(), then input_push(). A call to game_end() lets the current step finish
 * before the loop stops, while handle_messages() returning false leaves it at once.
 */
#include "game_loop.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "frame_pacer.h"
#include "game_data.h"
#include "messages.h"
#include "input.h"
#include "lists.h"
#include "resources.h"
#include "widget_system.h"
#include "window.h"

namespace enigma {

bool game_isending = false;
int current_room_speed = 30;

std::vector<void (*)()> callbacks_before_collision_event;
std::vector<void (*)()> callbacks_particle_updating;
std::vector<void (*)()> extension_update_hooks;

void set_room_speed(int steps_per_second) { current_room_speed = steps_per_second; }

void audiosystem_update() {}
void update_globals() { audiosystem_update(); }

void perform_callbacks_before_collision_event() {
  for (auto callback : callbacks_before_collision_event) callback();
}
void perform_callbacks_particle_updating() {
  for (auto callback : callbacks_particle_updating) callback();
}

bool initialize_everything() {
  std::srand(unsigned(std::time(nullptr)));
  game_settings_initialize();
  // Comes before load_resources() and game_start(); on failure the rest of start-up is skipped.
  if (!graphics_initialize()) {
    enigma_user::show_debug_message("Failed to start OpenGL on the game window.", M_FATAL_ERROR);
    return false;
  }
  event_system_initialize();
  timeline_system_initialize();
  input_initialize();
  widget_system_initialize();
  load_resources();
  objectdata_load();
  rooms_load();
  extensions_initialize();
  game_start();
  // Read after game_start(), so a speed set during it takes effect.
  set_room_speed(enigma_user::room_speed);
  window_apply_settings();
  return true;
}

void run_main_loop() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  FramePacer pacer(frequency.QuadPart);
  // Sleeps of 1 ms are only that short with the finer system timer.
  timeBeginPeriod(1);
  while (!game_isending) {
    // Set on each pass, so a speed changed during a step applies from the next step_taken().
    pacer.set_rate(current_room_speed);
    QueryPerformanceCounter(&now);
    const std::int64_t wait = pacer.wait_ticks(now.QuadPart);
    if (wait > 0) {
      // Rounded up: waking a little late costs nothing, as the schedule is absolute.
      wait_for_messages(unsigned((wait * 1000 + frequency.QuadPart - 1) / frequency.QuadPart));
      if (!handle_messages()) break;
      continue;
    }
    if (!handle_messages()) break;
    // No step is recorded while frozen, so after a pause longer than a period the pacer restarts
    // its schedule instead of catching up.
    if (freezeOnLoseFocus && !window_has_focus()) {
      wait_for_messages(INFINITE);
      continue;
    }
    QueryPerformanceCounter(&now);
    pacer.step_taken(now.QuadPart);
    for (auto hook : extension_update_hooks) hook();
    ENIGMA_events();
    input_push();
  }
  timeEndPeriod(1);
}

void game_ending() {
  for_each_instance([](object_basic* inst) {
    inst->myevent_roomend();
    inst->myevent_gameend();
  });
  // Deactivated instances are unlinked too, though the events above reach only active ones.
  // Snapshots are walked because unlinking can change the lists.
  for (const InstanceMap* list : {&instance_list, &instance_deactivated_list})
    for (object_basic* inst : snapshot(*list)) inst->unlink();
  dispose_destroyed_instances();
}

int enigma_main(int, char**) {
  if (!window_initialize()) {
    enigma_user::show_debug_message("Failed to create the game window.", M_FATAL_ERROR);
    return -1;
  }
  // A failed start-up skips the loop but still goes through game_ending() and window_destroy().
  if (initialize_everything()) run_main_loop();
  game_ending();
  window_destroy();
  return 0;
}

}  // namespace enigma

namespace enigma_user {
void game_end() { enigma::game_isending = true; }
}  // namespace enigma_user
