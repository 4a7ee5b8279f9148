/*
 * Brings the demo game up and down around a test and supplies probe instances whose events can be
 * watched. A ProbeInstance passes its events to the shared event_log, to a callback the test has
 * set, or to both, and the id helpers turn the engine's lists into plain vectors to compare.
 */
#include "game_fixture.h"

#include "resources.h"

namespace demo_test {

std::vector<std::string> event_log;

void start_game() {
  enigma::event_system_initialize();
  enigma::timeline_system_initialize();
  enigma::load_resources();
  enigma::objectdata_load();
  enigma::rooms_load();
  enigma::extensions_initialize();
  enigma::game_start();
}

void end_game() {
  // The ending runs before the resets, so it still finds the ids and counters as the test left
  // them.
  enigma::game_ending();
  enigma_user::instance_id.clear();
  enigma_user::instance_count = 0;
  enigma::maxid = 100002;
  enigma::room_switching_id = -1;
  enigma::game_isending = false;
  enigma::instance_event_iterator = &enigma::dummy_event_iterator;
  enigma_user::automatic_redraw = true;
  event_log.clear();
}

enigma::OBJ_obj_example* instance(int id) {
  return static_cast<enigma::OBJ_obj_example*>(enigma::fetch_instance_by_int(id));
}

std::vector<int> ids_in(const enigma::InstanceListHead& list) {
  std::vector<int> ids;
  for (enigma::inst_iter* node = list.first(); node; node = node->next)
    ids.push_back(node->inst->id);
  return ids;
}

std::vector<int> main_list_ids() {
  std::vector<int> ids;
  for (auto& entry : enigma::instance_list) ids.push_back(entry.first);
  return ids;
}

ProbeInstance::ProbeInstance(int id) : OBJ_obj_example(id) {
  activate();
  ++enigma_user::instance_count;
}
ProbeInstance::~ProbeInstance() {
  // Shows a test the deletion once the probe is gone, so the bool must outlive the probe; null
  // means nobody is watching.
  if (deleted) *deleted = true;
}

namespace {
void log(int id, const char* event) { event_log.push_back(std::to_string(id) + " " + event); }
}  // namespace

variant ProbeInstance::myevent_beginstep() {
  log(id, "beginstep");
  // The callback runs ahead of the parent's event, which no other override here goes on to.
  if (on_beginstep) on_beginstep(this);
  return event_parent::myevent_beginstep();
}
void ProbeInstance::myevent_alarm() { log(id, "alarm"); }
variant ProbeInstance::myevent_step() {
  log(id, "step");
  if (on_step) on_step(this);
  return variant();
}
variant ProbeInstance::myevent_localsweep() {
  log(id, "localsweep");
  return variant();
}
variant ProbeInstance::myevent_endstep() {
  log(id, "endstep");
  return variant();
}
variant ProbeInstance::myevent_destroy() {
  if (on_destroy) on_destroy(this);
  return variant();
}
variant ProbeInstance::myevent_draw() {
  if (on_draw) on_draw(this);
  return variant();
}

}  // namespace demo_test
