// The demo's generated code on the engine: definitions, start-up and room entry, the
// object class's list membership and default events, the instance builders and the step
// driver.
#include <cmath>

#include "depth_layers.h"
#include "game_fixture.h"
#include "input.h"
#include "instance_builders.h"
#include "resource_names.h"
#include "resources.h"

extern variant _argument0, _argument15;
variant roomcreate0();
variant roomprecreate0();

namespace {

using namespace demo_test;
using enigma::OBJ_obj_example;

// The object list and the eight event lists that obj_example joins (the main list aside).
std::vector<const enigma::InstanceListHead*> nine_lists() {
  // event_draw is left out because the object never joins it; the tests check separately that it
  // stays empty.
  return {&enigma::objects[0],      enigma::event_create,
          enigma::event_beginstep,  enigma::event_step,
          enigma::event_localsweep, enigma::event_beforecollisionautomaticcollisionhandling,
          enigma::event_endstep,    enigma::event_particlesystemsupdate,
          enigma::event_alarm};
}

// A variant holds a number and a string side by side, so both halves are checked as well as the
// type.
bool is_empty_variant(const variant& v) { return v.is_real() && v.rval == 0 && v.sval.empty(); }

TEST(ResourceNames, NamedIndicesAndUndefinedForTheRest) {
  struct Case {
    std::string (*getter)(int);
    int index;
    const char* name;
  };
  // The sprite's index is 3, so 2 and 4 test both neighbours and 0 the start of the range. Fonts
  // differ from the rest: -1 has a name there, while the other getters give "<undefined>" for it.
  const Case cases[] = {
      {enigma_user::sprite_get_name, 3, "spr_example"},
      {enigma_user::sprite_get_name, 0, "<undefined>"},
      {enigma_user::sprite_get_name, 2, "<undefined>"},
      {enigma_user::sprite_get_name, 4, "<undefined>"},
      {enigma_user::sprite_get_name, -1, "<undefined>"},
      {enigma_user::font_get_name, -1, "EnigmaDefault"},
      {enigma_user::font_get_name, 0, "<undefined>"},
      {enigma_user::object_get_name, 0, "obj_example"},
      {enigma_user::object_get_name, 1, "<undefined>"},
      {enigma_user::object_get_name, -1, "<undefined>"},
      {enigma_user::background_get_name, 0, "bkg_example"},
      {enigma_user::background_get_name, 1, "<undefined>"},
      {enigma_user::background_get_name, -1, "<undefined>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.getter(c.index), c.name) << c.index;
  for (auto getter :
       {enigma_user::timeline_get_name, enigma_user::path_get_name, enigma_user::sound_get_name,
        enigma_user::script_get_name, enigma_user::shader_get_name})
    for (int index : {0, 1, -1}) EXPECT_EQ(getter(index), "<undefined>");
}

TEST(Definitions, ArgumentsAndRoomCodeAreEmptyValues) {
  EXPECT_TRUE(is_empty_variant(_argument0));
  EXPECT_TRUE(is_empty_variant(_argument15));
  EXPECT_TRUE(is_empty_variant(roomcreate0()));
  EXPECT_TRUE(is_empty_variant(roomprecreate0()));
}

TEST_F(GameTest, StartUpLeavesExactlyTheRoomsInstance) {
  EXPECT_EQ(main_list_ids(), std::vector<int>{100001});
  EXPECT_EQ(enigma_user::instance_count, 1);
  // maxid is the next id to hand out, one above the highest in use.
  EXPECT_EQ(enigma::maxid, 100002);
  OBJ_obj_example* i = instance(100001);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->object_index, 0);
  EXPECT_EQ(std::vector<double>({i->x, i->y, i->xstart, i->ystart}), std::vector<double>(4, 0));
  EXPECT_EQ(i->sprite_index, -1);
  EXPECT_EQ(i->mask_index, -1);
  EXPECT_TRUE(i->visible);
  EXPECT_FALSE(i->solid);
  EXPECT_FALSE(i->persistent);
  EXPECT_EQ(double(i->depth), 0);
  EXPECT_EQ(i->alarm.rval, 10);  // the create event ran
  EXPECT_EQ(enigma_user::room_caption, "Tandrel");
  EXPECT_EQ(enigma_user::room_speed, 30);
  EXPECT_EQ(enigma_user::background_color, 0xC0C0C0);
  // Both ratios come to 4. Background 1 has width 0 and keeps a scale of 1 instead of a quotient.
  EXPECT_DOUBLE_EQ(enigma_user::background_xscale[0], 640.0 / 160);
  EXPECT_DOUBLE_EQ(enigma_user::background_yscale[0], 480.0 / 120);
  EXPECT_EQ(enigma_user::background_xscale[1], 1);
  EXPECT_EQ(enigma_user::background_width[1], 0);
  EXPECT_EQ(enigma_user::view_wview[7], 1024);

  for (const enigma::InstanceListHead* list : nine_lists())
    EXPECT_EQ(ids_in(*list), std::vector<int>{100001});
  EXPECT_EQ(enigma::objects[0].count, 1);
  EXPECT_EQ(enigma::event_draw->first(), nullptr);
}

TEST_F(GameTest, EnteringTheRoomWhileItsInstanceLivesBuildsNoSecond) {
  instance(100001)->persistent = true;  // survives the end of the room
  // The 3 is a marker: a rebuilt instance or a second create event would leave 10 here.
  instance(100001)->alarm[0] = 3.0;
  enigma::roomdata[0]->gotome(false);
  EXPECT_EQ(main_list_ids(), std::vector<int>{100001});
  EXPECT_EQ(enigma_user::instance_count, 1);
  EXPECT_EQ(instance(100001)->alarm.rval, 3);  // no create event either
}

TEST_F(GameTest, GlaccessOfAMissingIdGivesTheDummy) {
  EXPECT_EQ(enigma::glaccess(100001), static_cast<enigma::object_locals*>(instance(100001)));
  // An id that is not found yields the address of ldummy and not null, so a caller has to compare
  // with that address to notice a miss.
  EXPECT_EQ(enigma::glaccess(123456), &enigma::ldummy);
  EXPECT_EQ(enigma::glaccess(enigma_user::noone), &enigma::ldummy);
  EXPECT_EQ(enigma::ENIGMA_global_instance->id, -5);
  EXPECT_EQ(enigma::ldummy.variable_map, nullptr);
}

TEST_F(GameTest, NineNamedListsInAlphabeticalOrder) {
  const std::vector<std::pair<enigma::event_iter*, std::string>> lists = {
      {enigma::event_alarm, "Alarm ..."},
      {enigma::event_beforecollisionautomaticcollisionhandling,
       "Before collision automatic collision handling"},
      {enigma::event_beginstep, "Begin Step"},
      {enigma::event_create, "Create"},
      {enigma::event_draw, "Draw"},
      {enigma::event_endstep, "End Step"},
      {enigma::event_localsweep, "Locals sweep"},
      {enigma::event_particlesystemsupdate, "Particle Systems Update"},
      {enigma::event_step, "Step"},
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // Compares addresses, not just names: each named pointer must point at its own slot of the
    // events array, and the slots follow the alphabetical order of the names.
    EXPECT_EQ(lists[i].first, enigma::events + i);
    EXPECT_EQ(lists[i].first->name, lists[i].second);
  }
}

TEST_F(GameTest, CreateIdKeepsTheCounterAboveEveryId) {
  struct Case {
    int offset;
    int object_index;
    int counter_after;
    bool built;
  };
  // Offsets count from maxid as it stands before each row. An id 3 above it moves the counter to 4
  // above, one past the new id. The last row asks for object 1, for which nothing is built, yet
  // the counter still moves past the id.
  const Case cases[] = {
      {3, 0, 4, true},
      {0, 0, 1, true},
      {5, 1, 6, false},
  };
  for (const Case& c : cases) {
    // Read again for each row, because the row before has moved the counter.
    const int before = enigma::maxid;
    const std::size_t lists_before = ids_in(*enigma::event_step).size();
    enigma::object_basic* made =
        enigma::instance_create_id(1, 2, c.object_index, before + c.offset);
    EXPECT_EQ(enigma::maxid, before + c.counter_after) << c.offset;
    EXPECT_EQ(made != nullptr, c.built);
    EXPECT_EQ(ids_in(*enigma::event_step).size(), lists_before + (c.built ? 1 : 0));
    if (made) {
      EXPECT_EQ(instance(before + c.offset)->alarm.rval, -1);  // no event ran
    }
  }
  const int before = enigma::maxid;
  // 100000 is free and lower than the counter, so the instance is built and the counter stays
  // where it is.
  EXPECT_NE(enigma::instance_create_id(0, 0, 0, 100000), nullptr);  // below the counter
  EXPECT_EQ(enigma::maxid, before);
}

TEST_F(GameTest, InstanceCreateHandsOutIdsAndRunsTheCreateEvent) {
  const variant first = enigma_user::instance_create(10, 20, 0);
  EXPECT_TRUE(first.is_real());
  EXPECT_EQ(first.rval, 100002);
  EXPECT_EQ(enigma::maxid, 100003);
  EXPECT_EQ(instance(100002)->alarm.rval, 10);
  EXPECT_EQ(instance(100002)->x, 10);
  EXPECT_EQ(enigma_user::instance_create(10, 20, 0).rval, 100003);
  // Object 1 cannot be built, so the result is -1, but the id 100004 is used up all the same. That
  // is why the counter ends at 100005 with only three instances alive.
  EXPECT_EQ(enigma_user::instance_create(10, 20, 1).rval, -1);
  EXPECT_EQ(enigma::maxid, 100005);
  EXPECT_EQ(enigma_user::instance_count, 3);
}

// An instance of another object, 1, that only sits in the main list.
struct OtherObject : enigma::object_locals {
  // Kept from link_instance() because both unlink() and the destructor need it to find the list
  // entry.
  enigma::winstance_list_iterator* node;
  explicit OtherObject(int id) : object_locals(id, 1) { node = enigma::link_instance(this); }
  ~OtherObject() override { enigma::winstance_list_iterator_delete(node); }
  void unlink() override {
    // Only queues the object, which has to stay valid until the queue is disposed of. The node is
    // therefore given up in the destructor and not here.
    enigma::instance_iter_queue_for_destroy(this);
    enigma::unlink_main(node);
  }
};

TEST_F(GameTest, ChangeKeepsExactPositionAndIdWhileCopyTruncates) {
  // Allocated with new because the change unlinks it, which hands it to the engine's cleanup
  // queue.
  auto* other = new OtherObject(100050);
  other->x = -3.75;
  other->y = 7.5;
  other->image_xscale = 2;
  other->hspeed = 3;
  enigma::instance_change_inst(0, true, other);
  OBJ_obj_example* changed = instance(100050);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->x, -3.75);
  EXPECT_EQ(changed->y, 7.5);
  EXPECT_EQ(changed->image_xscale, 2);
  EXPECT_EQ(changed->speed, 3);  // direction and speed follow the carried speed
  EXPECT_EQ(changed->alarm.rval, 10);
  EXPECT_TRUE(enigma::cleanups.count(other));

  OBJ_obj_example* source = instance(100001);
  source->x = -3.75;
  source->xprevious = -1.25;
  source->xstart = -2.5;
  source->image_index = 2;
  source->visible = false;
  source->alarm[0] = 4.0;
  // The copy takes the next free id, so the counter has to be read before the call.
  const int id = enigma::maxid;
  {
    // instance_copy() has no instance parameter and copies the current one. The scope makes source
    // current for the block alone.
    enigma::temp_event_scope scope(source);
    enigma_user::instance_copy(true);
  }
  OBJ_obj_example* copy = instance(id);
  ASSERT_NE(copy, nullptr);
  // The position is cut toward zero: -3.75 becomes -3, where rounding down would give -4.
  // xprevious and xstart keep their fractions, as does x when an instance is changed instead of
  // copied.
  EXPECT_EQ(copy->x, -3);
  EXPECT_EQ(copy->xprevious, -1.25);
  EXPECT_EQ(copy->xstart, -2.5);
  EXPECT_EQ(copy->image_index, 2);
  EXPECT_FALSE(copy->visible);
  EXPECT_EQ(copy->alarm.rval, 10);  // from its create event, not copied
  EXPECT_EQ(enigma::maxid, id + 1);
}

TEST_F(GameTest, ChangeToTheSameObjectDoesNothingAndCopyOfAnotherObjectOnlyUsesAnId) {
  OBJ_obj_example* i = instance(100001);
  i->alarm[0] = 4.0;
  enigma::instance_change_inst(0, true, i);
  // The same pointer, an alarm still at 4 and an empty cleanup queue together show that nothing
  // was rebuilt and no create event ran, although events were asked for.
  EXPECT_EQ(instance(100001), i);
  EXPECT_EQ(i->alarm.rval, 4);
  EXPECT_TRUE(enigma::cleanups.empty());

  auto* other = new OtherObject(100060);
  const int id = enigma::maxid;
  {
    enigma::temp_event_scope scope(other);
    enigma_user::instance_copy(true);
  }
  // The id is taken before it turns out that object 1 has no copy to build, so the counter moves
  // on with no instance behind it.
  EXPECT_EQ(enigma::maxid, id + 1);
  EXPECT_EQ(instance(id), nullptr);
  enigma::instance_change_inst(2, false, other);  // no object 2: destroyed, nothing built
  EXPECT_EQ(enigma::fetch_instance_by_int(100060), nullptr);
}

TEST_F(GameTest, DeactivateThenActivateAppendsEverywhereAndResetsTheDepth) {
  enigma_user::instance_create(0, 0, 0);  // 100002, after 100001 in every list
  OBJ_obj_example* first = instance(100001);
  first->depth = 7.5;
  enigma_user::instance_deactivate_object(100001);
  EXPECT_EQ(main_list_ids(), std::vector<int>{100002});
  EXPECT_EQ(ids_in(*enigma::event_alarm), std::vector<int>{100002});
  EXPECT_EQ(enigma::objects[0].count, 1);
  EXPECT_EQ(enigma::instance_deactivated_list.count(100001), 1u);

  enigma_user::instance_activate_object(100001);
  EXPECT_TRUE(enigma::instance_deactivated_list.empty());
  // Activation appends, so 100001 now stands behind 100002, the reverse of the order in which they
  // were created. Code that relies on the order of a walk has to allow for this.
  for (const enigma::InstanceListHead* list : nine_lists())
    EXPECT_EQ(ids_in(*list), (std::vector<int>{100002, 100001}));
  EXPECT_EQ(double(first->depth), 0);
  // A depth of 7.5 belongs to layer 7, since fractions are dropped. The layer must not stay behind
  // once its only instance has left.
  EXPECT_EQ(enigma::drawing_depths.count(7), 0u);
}

TEST_F(GameTest, UnlinkOfADeactivatedInstanceOnlyQueuesIt) {
  enigma_user::instance_create(0, 0, 0);
  enigma_user::instance_deactivate_object(100001);
  OBJ_obj_example* i = static_cast<OBJ_obj_example*>(enigma::instance_deactivated_list[100001]);
  i->unlink();
  EXPECT_TRUE(enigma::instance_deactivated_list.empty());
  EXPECT_TRUE(enigma::cleanups.count(i));
  EXPECT_EQ(ids_in(*enigma::event_step), std::vector<int>{100002});  // not unlinked twice
  EXPECT_EQ(enigma_user::instance_count, 1);
}

TEST_F(GameTest, ADestroyEventThatDestroysItsOwnInstanceRunsOnce) {
  // The nested destroy is tried both with and without asking for another destroy event; neither
  // may run the event again or lower the counts twice.
  for (bool again_with_event : {true, false}) {
    int events = 0;
    bool deleted = false;
    auto* doomed = new ProbeInstance(200001);
    doomed->deleted = &deleted;
    doomed->on_destroy = [&](ProbeInstance* self) {
      // The guard bounds the recursion: if the nested call did run the event again, the count
      // would reach 2 and fail the check below rather than recurse without end.
      if (++events == 1) enigma_user::instance_destroy(self->id, again_with_event);
    };
    enigma_user::instance_destroy(200001);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(enigma_user::instance_count, 1);
    EXPECT_EQ(enigma::objects[0].count, 1);
    // Destroying only queues the probe. Disposing of it here also ends it before the locals it
    // points to go out of scope at the end of the pass.
    enigma::dispose_destroyed_instances();
    EXPECT_TRUE(deleted);
  }
}

TEST_F(GameTest, ADeactivatedInstanceCanBeDestroyed) {
  int events = 0;
  (new ProbeInstance(200001))->on_destroy = [&](ProbeInstance*) { ++events; };
  enigma_user::instance_deactivate_all(false);
  // The destroy event still has to run while the instance is out of the lists, and the activation
  // that follows must bring back 100001 alone.
  enigma_user::instance_destroy(200001);
  enigma_user::instance_activate_all();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(main_list_ids(), std::vector<int>{100001});
  EXPECT_EQ(enigma_user::instance_count, 1);
}

TEST_F(GameTest, EnteringTheRoomWhileItsInstanceIsDeactivatedLeavesOne) {
  for (bool persistent : {false, true}) {
    SCOPED_TRACE(persistent);
    instance(100001)->persistent = persistent;
    instance(100001)->alarm[0] = 3.0;
    enigma_user::instance_deactivate_all(false);
    // room_goto() asks for the change and the next step carries it out, so the room is entered
    // while its instance is still deactivated. The step does not count a deactivated alarm down
    // either, which is why a kept instance shows exactly 3.
    enigma_user::room_goto(0);
    enigma::ENIGMA_events();
    enigma_user::instance_activate_all();
    ASSERT_EQ(ids_in(*enigma::event_step), std::vector<int>{100001});
    EXPECT_EQ(enigma_user::instance_count, 1);
    // A persistent one is kept; any other ends with its room and is built anew.
    EXPECT_EQ(instance(100001)->alarm.rval, persistent ? 3 : 10);
  }
}

TEST_F(GameTest, NoBuilderGivesAnIdASecondInstance) {
  ASSERT_EQ(enigma::instance_create_id(0, 0, 0, 100001), nullptr);
  // The id of an instance is still taken while its destroy event runs.
  auto* changing = new ProbeInstance(200001);
  // Poses as object 1, because a change to the object an instance already has does nothing and
  // would never reach the builder.
  changing->object_index = 1;
  changing->on_destroy = [](ProbeInstance*) { enigma_user::instance_change(0, false); };
  enigma_user::instance_destroy(200001);
  // A builder that ignored the taken id would leave a new 200001 in this list.
  EXPECT_EQ(ids_in(*enigma::event_step), std::vector<int>{100001});
}

TEST_F(GameTest, TheGamesEndDeletesDeactivatedInstancesToo) {
  // Static, so that the pointer in the probe stays valid even if the probe were to outlive the
  // test body.
  static bool deleted;
  (new ProbeInstance(200001))->deleted = &deleted;
  enigma_user::instance_deactivate_all(false);
  enigma::game_ending();
  EXPECT_TRUE(deleted);
}

TEST_F(GameTest, AssigningTheDepthPutsNoAbsentInstanceIntoALayer) {
  OBJ_obj_example* deactivated = instance(100001);
  OBJ_obj_example* destroyed = new ProbeInstance(200001);
  enigma_user::instance_deactivate_object(100001);
  // The probe is queued but not yet disposed of, so the pointer may still be used below.
  enigma_user::instance_destroy(200001);
  for (enigma::object_locals* absent :
       std::vector<enigma::object_locals*>{deactivated, destroyed, &enigma::ldummy}) {
    // The depth itself is stored, cut from 5.5 to 5, but an instance that is deactivated,
    // destroyed or the dummy gets no layer. With both real instances out, no layer at all may
    // exist.
    absent->depth = 5.5;
    EXPECT_EQ(double(absent->depth), 5);
    EXPECT_TRUE(enigma::drawing_depths.empty()) << absent->id;
  }
}

TEST_F(GameTest, ChangeAndCopyCarryTheWholeValueOfASpeed) {
  auto* other = new OtherObject(100050);
  other->hspeed = 3;
  // The string joins the number 3 instead of replacing it. For vspeed the order is reversed:
  // assigning the number 4 clears the string set before it. Carrying over only one half of the
  // value would therefore show in the checks.
  other->hspeed.value = "fast";
  other->vspeed.value = "left over";
  other->vspeed = 4;
  enigma::instance_change_inst(0, false, other);
  const int copy_id = enigma::maxid;
  {
    enigma::temp_event_scope scope(instance(100050));
    enigma_user::instance_copy(false);
  }
  for (OBJ_obj_example* made : {instance(100050), instance(copy_id)}) {
    EXPECT_EQ(made->hspeed.value, "fast");
    EXPECT_EQ(made->hspeed.value.rval, 3);
    EXPECT_EQ(made->vspeed.value, 4);
    EXPECT_EQ(made->vspeed.value.sval, "");
    // Speed comes from the numeric halves, 3 and 4, giving 5 even though hspeed reads as a string.
    EXPECT_EQ(made->speed, 5);
  }
}

TEST_F(GameTest, BeginStepAdvancesTheImageIndex) {
  struct Case {
    float speed, index, want;
  };
  // With four images the index wraps at both ends: 0 - 1 gives 3, and 3.5 + 0.5 reaches 4 and
  // becomes 0. The other rows are a plain advance from 1 to 2 and a speed of 0 that stays put.
  const Case cases[] = {{-1, 0, 3}, {0.5f, 3.5f, 0}, {1, 1, 2}, {0, 2, 2}};
  ASSERT_EQ(enigma_user::sprite_get_number(3), 4);  // spr_example
  OBJ_obj_example* i = instance(100001);
  for (const Case& c : cases) {
    i->sprite_index = 3;
    i->image_speed = c.speed;
    i->image_index = c.index;
    i->x = 5;
    i->myevent_beginstep();
    EXPECT_EQ(i->image_index, c.want) << c.speed << " " << c.index;
    EXPECT_EQ(i->xprevious, 5);
  }
  i->sprite_index = -1;
  i->image_index = 1.5f;
  i->myevent_beginstep();
  EXPECT_EQ(i->image_index, 1.5f);  // no sprite, no animation
}

TEST_F(GameTest, AlarmCountsDownAndRunsOutInTheTenthStep) {
  OBJ_obj_example* i = instance(100001);
  for (int step = 1; step <= 11; ++step) {
    enigma::ENIGMA_events();
    // The create event set 10, so step 1 leaves 9 and step 10 leaves 0. Step 11 moves it to -1,
    // the value of an alarm that is not set.
    const double want = step <= 10 ? 10 - step : -1;
    EXPECT_EQ(i->alarm.rval, want) << "after step " << step;
  }
  struct Case {
    double before, after;
  };
  // The value is cut toward zero before it is counted: 2.7 becomes 2 and then 1, and -0.5 becomes
  // 0 and then -1. An alarm already at -3 is left alone.
  for (const Case& c : {Case{2.7, 1}, Case{1, 0}, Case{0, -1}, Case{-3, -3}, Case{-0.5, -1}}) {
    i->alarm[0] = c.before;
    i->myevent_alarm();
    EXPECT_EQ(i->alarm.rval, c.after) << c.before;
  }
}

TEST_F(GameTest, EventByNumberRunsCreateOrAlarmZeroOnly) {
  OBJ_obj_example* i = instance(100001);
  i->alarm[0] = 3.0;
  // A pair with no handler returns an empty value and leaves the alarm at 3. The pair (0, 0)
  // further down runs the create event, which sets 10.
  EXPECT_TRUE(is_empty_variant(i->myevents_perf(0, 1)));
  EXPECT_TRUE(is_empty_variant(i->myevents_perf(2, 1)));
  EXPECT_EQ(i->alarm.rval, 3);
  i->myevents_perf(0, 0);
  EXPECT_EQ(i->alarm.rval, 10);
  EXPECT_FALSE(i->can_cast(0));
}

TEST_F(GameTest, AWalkGoesOnAfterAnInstanceDestroysItself) {
  // Removes the room's own instance so that the log holds entries of the probes only.
  enigma_user::instance_destroy(100001, false);
  enigma::dispose_destroyed_instances();
  auto* a = new ProbeInstance(200001);
  auto* b = new ProbeInstance(200002);
  // The neighbour after b: the walk has to find its way here although b leaves the list during its
  // own step.
  auto* c = new ProbeInstance(200003);
  bool b_deleted = false;
  b->deleted = &b_deleted;
  b->on_step = [](ProbeInstance* self) { enigma_user::instance_destroy(self->id, true); };
  // a makes an instance in its begin step: it gets its begin step later in that walk
  a->on_beginstep = [](ProbeInstance*) {
    // The new probe is appended behind 200003, where the running walk still reaches it. The test
    // for the id keeps a second run of this hook from building a duplicate.
    if (!enigma::fetch_instance_by_int(200004)) new ProbeInstance(200004);
  };
  (void)c;
  enigma::ENIGMA_events();
  EXPECT_TRUE(b_deleted);  // at the end of the same step
  // The order of the log is the order of the walks: begin step, alarm, step, locals sweep, end
  // step. 200002 logs its step, destroys itself there and is missing from the next walk on.
  const std::vector<std::string> want = {
      "200001 beginstep",  "200002 beginstep",  "200003 beginstep",  "200004 beginstep",
      "200001 alarm",      "200002 alarm",      "200003 alarm",      "200004 alarm",
      "200001 step",       "200002 step",       "200003 step",       "200004 step",
      "200001 localsweep", "200003 localsweep", "200004 localsweep", "200001 endstep",
      "200003 endstep",    "200004 endstep"};
  EXPECT_EQ(event_log, want);
}

TEST_F(GameTest, ARoomSwitchCutsTheStepShortButRunsTheTail) {
  enigma_user::instance_destroy(100001, false);
  enigma::dispose_destroyed_instances();
  auto* a = new ProbeInstance(200001);
  // Stands behind a in the list and must not get its begin step, since a has asked for a room
  // change by then. Hence the single line in the log.
  new ProbeInstance(200002);
  a->on_beginstep = [](ProbeInstance*) { enigma_user::room_goto(0); };
  enigma::input_key_pressed(27);  // Escape is also tested at the tail
  enigma_user::room_speed = 45;   // and the room speed applied
  enigma::ENIGMA_events();
  enigma::input_push();
  EXPECT_EQ(event_log, std::vector<std::string>{"200001 beginstep"});
  EXPECT_EQ(enigma::room_switching_id, -1);
  EXPECT_TRUE(enigma::game_isending);
  // the room was entered again: the probes ended with the old room, 100001 came back
  EXPECT_EQ(main_list_ids(), std::vector<int>{100001});
  // Entering the room puts room_speed back to 30 before the tail applies it, so the 45 set above
  // never takes effect.
  EXPECT_EQ(enigma::current_room_speed, 30);
}

TEST_F(GameTest, EmptyRoomStepStillRunsTheTail) {
  // Not disposed of here, unlike in the tests above: the queue must still hold the instance so
  // that the empty queue checked below is the work of the step's tail.
  enigma_user::instance_destroy(100001, false);
  enigma::input_key_pressed(27);
  enigma::ENIGMA_events();
  enigma::input_push();
  EXPECT_TRUE(enigma::cleanups.empty());
  EXPECT_TRUE(enigma::game_isending);
  EXPECT_EQ(enigma::instance_event_iterator, nullptr);
}

TEST_F(GameTest, TheDrawListStaysEmpty) {
  for (int n = 0; n < 5; ++n) enigma_user::instance_create(n, n, 0);
  EXPECT_EQ(enigma::event_draw->first(), nullptr);
  EXPECT_EQ(enigma::drawing_depths.size(), 1u);
  // The five new instances and the room's own share depth 0, so there is one layer with six
  // entries. Instances are held for drawing in these layers and not in event_draw.
  EXPECT_EQ(enigma::drawing_depths[0].insts.size(), 6u);
}

}  // namespace
