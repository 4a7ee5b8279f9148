// Starts the demo game's definitions as the engine does (without window and graphics) and
// clears the engine's state afterwards, so that every test starts from the first room.
#ifndef TANDREL_TESTS_DEMO_GAME_FIXTURE_H
#define TANDREL_TESTS_DEMO_GAME_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_classes.h"
#include "game_data.h"
#include "game_loop.h"

namespace demo_test {

void start_game();  // event system, resources, objects, rooms, first room
void end_game();    // every instance gone, counters back to their start

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { start_game(); }
  void TearDown() override { end_game(); }
};

enigma::OBJ_obj_example* instance(int id);
// The instances of a list, in list order.
std::vector<int> ids_in(const enigma::InstanceListHead& list);
std::vector<int> main_list_ids();

// obj_example with its events recorded and open to the test.
extern std::vector<std::string> event_log;
struct ProbeInstance : enigma::OBJ_obj_example {
  std::function<void(ProbeInstance*)> on_beginstep, on_step, on_destroy, on_draw;
  bool* deleted = nullptr;
  explicit ProbeInstance(int id);  // linked like a new instance
  ~ProbeInstance() override;
  variant myevent_beginstep() override;
  void myevent_alarm() override;
  variant myevent_step() override;
  variant myevent_localsweep() override;
  variant myevent_endstep() override;
  variant myevent_destroy() override;
  variant myevent_draw() override;
};

}  // namespace demo_test

#endif
