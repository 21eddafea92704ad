// Places the new resets among those read, as the header says.
#include "area/reset_order.h"

#include <cstddef>
#include <unordered_map>

#include "area/records.h"

namespace {

bool was_read(const reset_class *reset) {
  return reset->read_order > 0;
}

// The resets written right after a read one: new G and E resets of its
// group behind it, or new P resets whose container it lays down.
using followers =
    std::unordered_map<const reset_class *, std::vector<reset_class *>>;

// The read resets of one list in list order, for the merge by file order.
struct read_run {
  std::vector<reset_class *> resets;
  size_t next = 0;
  bool done() const { return next == resets.size(); }
};

void split_by_reading(reset_class *list, read_run &read,
                      std::vector<reset_class *> &made) {
  for (reset_class *reset = list; reset != nullptr; reset = reset->next)
    (was_read(reset) ? read.resets : made).push_back(reset);
}

// A new G or E follows the read reset before it (through the new ones
// between them); a new M starts a group that goes last, and takes along
// what follows it up to the next read M.
void place_mob_resets(read_run &read, followers &after,
                      std::vector<reset_class *> &last) {
  reset_class *anchor = nullptr;
  bool in_new_group = false;
  for (reset_class *reset = mob_resets; reset != nullptr; reset = reset->next) {
    if (reset->command == 'M')
      in_new_group = !was_read(reset);
    if (in_new_group) {
      last.push_back(reset);
    } else if (was_read(reset)) {
      read.resets.push_back(reset);
      anchor = reset;
    } else if (anchor != nullptr) {
      after[anchor].push_back(reset);
    } else {
      last.push_back(reset); // before any read reset: where groups go
    }
  }
}

// A new P goes behind the last read O of its container, if there is one.
void place_put_resets(read_run &read, followers &after,
                      std::vector<reset_class *> &made) {
  // Asked only when there is a new P: a file's resets as read need none.
  std::unordered_map<int16_t, const reset_class *> last_on_floor;
  bool any_new = false;
  for (reset_class *reset = put_resets; reset != nullptr && !any_new;
       reset = reset->next)
    any_new = !was_read(reset);
  if (any_new)
    for (reset_class *reset = obj_resets; reset != nullptr;
         reset = reset->next)
      if (was_read(reset))
        last_on_floor[reset->arg1] = reset;
  for (reset_class *reset = put_resets; reset != nullptr; reset = reset->next) {
    if (was_read(reset)) {
      read.resets.push_back(reset);
      continue;
    }
    auto floor = last_on_floor.find(reset->arg3);
    if (floor != last_on_floor.end())
      after[floor->second].push_back(reset);
    else
      made.push_back(reset);
  }
}

void append(std::vector<reset_class *> &to,
            const std::vector<reset_class *> &resets) {
  to.insert(to.end(), resets.begin(), resets.end());
}

} // namespace

std::vector<reset_class *> resets_in_written_order() {
  // The runs in the order that breaks ties (resets of two files read
  // one after the other): D, R, O, P, then the mob resets.
  read_run runs[5];
  std::vector<reset_class *> made_d, made_r, made_o, made_p, last;
  followers after;
  split_by_reading(door_resets, runs[0], made_d);
  split_by_reading(random_resets, runs[1], made_r);
  split_by_reading(obj_resets, runs[2], made_o);
  place_put_resets(runs[3], after, made_p);
  place_mob_resets(runs[4], after, last);

  std::vector<reset_class *> order;
  append(order, made_d);
  append(order, made_r);
  append(order, made_o);
  append(order, made_p);
  // Each list keeps its own order (an M its group); among the lists the
  // reset read first comes first.
  for (;;) {
    read_run *first = nullptr;
    for (read_run &run : runs)
      if (!run.done() &&
          (first == nullptr || run.resets[run.next]->read_order <
                                   first->resets[first->next]->read_order))
        first = &run;
    if (first == nullptr)
      break;
    reset_class *reset = first->resets[first->next++];
    order.push_back(reset);
    if (after.empty())
      continue;
    auto behind = after.find(reset);
    if (behind != after.end())
      append(order, behind->second);
  }
  append(order, last);
  return order;
}
