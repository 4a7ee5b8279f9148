// The engine's instance lists: event lists and object lists (doubly linked nodes), the
// main list ordered by id, the deactivated list, the destroy queue and the current
// instance.
#ifndef TANDREL_ENGINE_RUNTIME_LISTS_H
#define TANDREL_ENGINE_RUNTIME_LISTS_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "instance.h"

namespace enigma {

struct inst_iter {
  object_basic* inst = nullptr;
  inst_iter* next = nullptr;
  inst_iter* prev = nullptr;
  inst_iter() = default;
  inst_iter(object_basic* inst, inst_iter* next, inst_iter* prev)
      : inst(inst), next(next), prev(prev) {}
};

// A list head: `next` is the first node; `last` is the head itself while the list is empty.
// Unlinking a node leaves the node's own links alone, so a walk standing on it can step on.
struct InstanceListHead : inst_iter {
  inst_iter* last;
  InstanceListHead() : last(this) {}
  InstanceListHead(const InstanceListHead&) = delete;
  InstanceListHead& operator=(const InstanceListHead&) = delete;
  inst_iter* add_inst(object_basic* inst);  // appends; the caller owns the node
  void unlink(inst_iter* node);
  inst_iter* first() const { return next; }
};

struct event_iter : InstanceListHead {
  std::string name;
  event_iter() = default;
  explicit event_iter(std::string name) : name(std::move(name)) {}
};

struct objectid_base : InstanceListHead {
  int count = 0;
};

// The game's object lists, indexed by object index (set up by the game's event system).
extern objectid_base* objects;
inst_iter* link_obj_instance(object_basic* inst, int object_index);
void unlink_object_id_iter(inst_iter* node, int object_index);

// The main instance list, ordered by id.
using InstanceMap = std::map<int, object_basic*>;
extern InstanceMap instance_list;
struct winstance_list_iterator {
  InstanceMap::iterator it;
};
winstance_list_iterator* link_instance(object_basic* inst);
void unlink_main(winstance_list_iterator* handle);
void winstance_list_iterator_delete(winstance_list_iterator* handle);

// Deactivated instances, keyed by id.
extern InstanceMap instance_deactivated_list;

// The instance with that id, active or deactivated; null while the id is free.
object_basic* instance_with_id(int id);

// A list's instances as they are now, for a walk that changes the list.
std::vector<object_basic*> snapshot(const InstanceMap& list);

// Runs `event` with each active instance as the current one, in the order of their ids. An
// instance that an earlier event of the walk destroyed or deactivated is passed over.
void for_each_instance(void (*event)(object_basic*));

// Instances unlinked during the step, deleted at its end.
extern std::set<object_basic*> cleanups;
void instance_iter_queue_for_destroy(object_basic* inst);
void dispose_destroyed_instances();

// The node of the instance whose event runs; outside events it rests on the placeholder.
extern inst_iter dummy_event_iterator;
extern inst_iter* instance_event_iterator;
extern object_basic* instance_other;

// While it lives, `inst` is the current instance and the other instance.
class temp_event_scope {
 public:
  explicit temp_event_scope(object_basic* inst);
  ~temp_event_scope();
  temp_event_scope(const temp_event_scope&) = delete;
  temp_event_scope& operator=(const temp_event_scope&) = delete;

 private:
  inst_iter node_;
  inst_iter* saved_iterator_;
  object_basic* saved_other_;
};

object_basic* current_instance();  // null outside events

// An instance reached by number: ids from 100000, object indices below, keywords below 0.
class iterator {
 public:
  explicit iterator(object_basic* inst = nullptr) : inst_(inst) {}
  object_basic* operator*() const { return inst_; }
  object_basic* operator->() const { return inst_; }
  explicit operator bool() const { return inst_ != nullptr; }

 private:
  object_basic* inst_;
};
iterator fetch_inst_iter_by_int(int x);
object_basic* fetch_instance_by_int(int x);

}  // namespace enigma

namespace enigma_user {

enum : int { self = -1, other = -2, all = -3, noone = -4 };

extern int instance_count;

// Reaches a deactivated instance too; does nothing for one that is already being destroyed.
void instance_destroy(int id, bool perform_destroy_event = true);
void instance_destroy();  // the current instance
int instance_number(int object_index);
int instance_last(int object_index);
void instance_deactivate_all(bool notme);
void instance_activate_all();
void instance_deactivate_object(int x);
void instance_activate_object(int x);

}  // namespace enigma_user

#endif
