/*
 * Keeps the registers of instances: a map of active ones by id, a linked list per object, a map of
 * deactivated ones and a set awaiting deletion. Destruction has two stages: instance_destroy()
 * marks the instance, runs its event and calls its virtual unlink(), while memory is released
 * later by dispose_destroyed_instances(). Events run inside a temp_event_scope, which sets the
 * current and other instance and restores both. Loops over the maps walk snapshots, because events
 * and activation changes can edit the maps underneath them.
 */
#include "lists.h"

#include <vector>

#include "game_data.h"

namespace enigma {

// An empty list's last is the head itself, so appending needs no special case.
inst_iter* InstanceListHead::add_inst(object_basic* inst) {
  inst_iter* node = new inst_iter(inst, nullptr, last);
  last->next = node;
  last = node;
  return node;
}

// The first node's prev is the head, so only removing the tail needs extra care: last must step
// back. The node is not deleted here.
void InstanceListHead::unlink(inst_iter* node) {
  node->prev->next = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    last = node->prev;
}

objectid_base* objects = nullptr;

// The count moves with the list here and in unlink_object_id_iter(), because instance_number()
// reports it without walking the nodes.
inst_iter* link_obj_instance(object_basic* inst, int object_index) {
  objectid_base& list = objects[object_index];
  ++list.count;
  return list.add_inst(inst);
}

void unlink_object_id_iter(inst_iter* node, int object_index) {
  objectid_base& list = objects[object_index];
  list.unlink(node);
  --list.count;
}

InstanceMap instance_list;

// The returned handle keeps the map position, letting unlink_main() erase without a search.
// Erasing does not free the handle; winstance_list_iterator_delete() does.
winstance_list_iterator* link_instance(object_basic* inst) {
  auto it = instance_list.insert_or_assign(inst->id, inst).first;
  enigma_user::instance_id.push_back(inst->id);
  return new winstance_list_iterator{it};
}

void unlink_main(winstance_list_iterator* handle) { instance_list.erase(handle->it); }

void winstance_list_iterator_delete(winstance_list_iterator* handle) { delete handle; }

InstanceMap instance_deactivated_list;

namespace {
object_basic* find_in(const InstanceMap& list, int id) {
  const auto entry = list.find(id);
  return entry == list.end() ? nullptr : entry->second;
}
}  // namespace

object_basic* instance_with_id(int id) {
  object_basic* active = find_in(instance_list, id);
  return active ? active : find_in(instance_deactivated_list, id);
}

std::vector<object_basic*> snapshot(const InstanceMap& list) {
  std::vector<object_basic*> instances;
  for (const auto& entry : list) instances.push_back(entry.second);
  return instances;
}

void for_each_instance(void (*event)(object_basic*)) {
  for (object_basic* inst : snapshot(instance_list)) {
    // Skips an instance that an earlier event unlinked. Reading its id here requires that it has
    // not been deleted yet, which is why deletion is deferred.
    if (find_in(instance_list, inst->id) != inst) continue;
    temp_event_scope scope(inst);
    event(inst);
  }
}

std::set<object_basic*> cleanups;

// Call once per instance: the set ignores a duplicate, but instance_count drops on each call.
void instance_iter_queue_for_destroy(object_basic* inst) {
  inst->being_destroyed = true;
  cleanups.insert(inst);
  --enigma_user::instance_count;
}

void dispose_destroyed_instances() {
  std::vector<object_basic*> doomed(cleanups.begin(), cleanups.end());
  // Emptied before deleting, so anything a destructor queues lands in a fresh set for the next
  // call.
  cleanups.clear();
  for (object_basic* inst : doomed) delete inst;
}

inst_iter dummy_event_iterator;
inst_iter* instance_event_iterator = &dummy_event_iterator;
object_basic* instance_other = nullptr;

// Makes both self and other name inst. The iterator points into this object, so scopes must end in
// reverse order of creation, as nested locals do.
temp_event_scope::temp_event_scope(object_basic* inst)
    : node_(inst, nullptr, nullptr),
      saved_iterator_(instance_event_iterator),
      saved_other_(instance_other) {
  instance_event_iterator = &node_;
  instance_other = inst;
}

temp_event_scope::~temp_event_scope() {
  instance_event_iterator = saved_iterator_;
  instance_other = saved_other_;
}

object_basic* current_instance() {
  return instance_event_iterator ? instance_event_iterator->inst : nullptr;
}

// Splits x by range: 100000 and up is an id looked up among active instances, 0 to 99999 an object
// index giving that object's first instance, and negatives the keywords. Whatever finds nothing
// gives an empty iterator.
iterator fetch_inst_iter_by_int(int x) {
  if (x >= 100000) return iterator(find_in(instance_list, x));
  if (x >= 0) {
    // Object indices; only the game's event system knows how many objects there are.
    if (!objects) return iterator();
    if (x >= object_idmax) return iterator();
    inst_iter* first = objects[x].first();
    return iterator(first ? first->inst : nullptr);
  }
  switch (x) {
    case enigma_user::self:
      return iterator(current_instance());
    case enigma_user::other:
      return iterator(instance_other);
    case enigma_user::all:
      return iterator(instance_list.empty() ? nullptr : instance_list.begin()->second);
    default:
      return iterator();
  }
}

object_basic* fetch_instance_by_int(int x) { return *fetch_inst_iter_by_int(x); }

}  // namespace enigma

namespace enigma_user {

int instance_count = 0;

void instance_destroy(int id, bool perform_destroy_event) {
  // Ids search the deactivated instances as well; an object index reaches just the first active
  // instance of that object.
  enigma::object_basic* inst =
      id >= 100000 ? enigma::instance_with_id(id) : enigma::fetch_instance_by_int(id);
  if (!inst || inst->being_destroyed) return;
  // Marked before the event, so a destroy event that destroys its own instance returns at the
  // check above instead of recursing.
  inst->being_destroyed = true;
  if (perform_destroy_event) {
    enigma::temp_event_scope scope(inst);
    inst->myevent_destroy();
  }
  inst->unlink();
}

void instance_destroy() { instance_destroy(self); }

int instance_number(int object_index) {
  if (object_index == all) return int(enigma::instance_list.size());
  if (!enigma::objects || object_index < 0 || object_index >= enigma::object_idmax) return 0;
  return enigma::objects[object_index].count;
}

int instance_last(int object_index) {
  if (!enigma::objects || object_index < 0 || object_index >= enigma::object_idmax) return noone;
  enigma::inst_iter* last = enigma::objects[object_index].last;
  // The head carries no instance, so an empty list must be caught before last->inst is read.
  return last == &enigma::objects[object_index] ? noone : last->inst->id;
}

namespace {
// Whether instance `inst` is one of those that x names: an id, an object (or a child of
// it), or all.
bool names(int x, enigma::object_basic* inst) {
  // With x = 7, an instance of object 7 matches by index, and one of another object matches if its
  // can_cast(7) is true. Ids skip can_cast().
  return x == all || inst->id == x || inst->object_index == x ||
         (x >= 0 && x < 100000 && inst->can_cast(x));
}
}  // namespace

void instance_deactivate_all(bool notme) {
  enigma::object_basic* me = enigma::current_instance();
  for (enigma::object_basic* inst : enigma::snapshot(enigma::instance_list)) {
    if (notme && inst == me) continue;
    inst->deactivate();
    // This entry is how instance_activate_object() and instance_with_id() find the instance while
    // it is inactive.
    enigma::instance_deactivated_list.emplace(inst->id, inst);
  }
}

void instance_activate_all() { instance_activate_object(all); }

void instance_deactivate_object(int x) {
  for (enigma::object_basic* inst : enigma::snapshot(enigma::instance_list)) {
    if (!names(x, inst)) continue;
    inst->deactivate();
    enigma::instance_deactivated_list.emplace(inst->id, inst);
  }
}

void instance_activate_object(int x) {
  for (enigma::object_basic* inst : enigma::snapshot(enigma::instance_deactivated_list)) {
    if (!names(x, inst)) continue;
    inst->activate();
    // Dropped once active again, so a later activation does not call activate() a second time.
    enigma::instance_deactivated_list.erase(inst->id);
  }
}

}  // namespace enigma_user
