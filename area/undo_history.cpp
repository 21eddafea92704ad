#include "area/undo_history.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "area/record_copies.h"
#include "area/records.h"
#include "area/world.h"
#include "area/world_lists.h"
#include "area/world_updates.h"
#include "console/console.h"

namespace {

// A record as a change left it: never changed again, shared by the shadow
// and every change that holds it.
template <typename record> struct frozen_deleter {
  void operator()(const record *copy) const {
    destroy_unlinked(const_cast<record *>(copy));
  }
};
template <typename record> using frozen = std::shared_ptr<const record>;
template <typename record> using frozen_list = std::vector<frozen<record>>;

template <typename record> frozen<record> freeze(const record &live) {
  return frozen<record>(unlinked_copy(live), frozen_deleter<record>());
}

// One list's part of a change: from position start on, the records before
// stood where the records after stand now.
template <typename record> struct list_change {
  size_t start = 0;
  frozen_list<record> before, after;
  bool empty() const { return before.empty() && after.empty(); }
};

template <typename record> using live_head = record **;
template <typename record> using live_nodes = std::vector<const record *>;

// One slot per list that a change can touch, in the order of the nine
// lists, then the kept shop and special lines.
template <template <typename> class slot> struct per_list {
  slot<mob_class> mobiles;
  slot<obj_class> objects;
  slot<room_class> rooms;
  slot<help_class> helps;
  slot<reset_class> resets[5];
  slot<kept_shop_line> shops;
  slot<kept_special_line> specials;
};

// Calls visit with the slots of each list, one from every per_list given.
template <typename visit, typename... lists>
void each_list(visit &&at, lists &...all) {
  at(all.mobiles...);
  at(all.objects...);
  at(all.rooms...);
  at(all.helps...);
  for (int i = 0; i < 5; i++)
    at(all.resets[i]...);
  at(all.shops...);
  at(all.specials...);
}

per_list<live_head> live_heads() {
  per_list<live_head> heads;
  heads.mobiles = &mob_list;
  heads.objects = &obj_list;
  heads.rooms = &room_list;
  heads.helps = &help_list;
  for (int i = 0; i < 5; i++)
    heads.resets[i] = nine_lists::reset_head(i);
  heads.shops = &kept_shops;
  heads.specials = &kept_specials;
  return heads;
}

struct header_state {
  std::optional<std::string> area_string;
  std::optional<std::string> file_name;
  int16_t area_number = -1;
};

// The writer writes no area string as an empty one.
bool operator==(const header_state &a, const header_state &b) {
  return a.area_number == b.area_number &&
         a.area_string.value_or("") == b.area_string.value_or("") &&
         a.file_name == b.file_name;
}

std::optional<std::string> text_value(const char *text) {
  if (text == nullptr)
    return std::nullopt;
  return std::string(text);
}

char *text_copy(const std::optional<std::string> &value) {
  return value ? copy_text(value->c_str()) : nullptr;
}

header_state header_of(const area_class &area) {
  header_state header;
  header.area_string = text_value(area.area_string);
  header.file_name = text_value(area.file_name);
  header.area_number = area.area_number;
  return header;
}

void put_header(area_class &area, const header_state &header) {
  bool renamed = text_value(area.file_name) != header.file_name;
  free(area.area_string);
  area.area_string = text_copy(header.area_string);
  free(area.file_name);
  area.file_name = text_copy(header.file_name);
  area.area_number = header.area_number;
  if (renamed)
    rename_open_area(area.file_name);
}

template <typename value> struct value_change {
  bool changed = false;
  value before, after;
};

// One change: what it is called, the states it leads from and to, and
// what differs between them.
struct area_change {
  std::string label;
  uint64_t from_state = 0;
  uint64_t to_state = 0;
  per_list<list_change> lists;
  value_change<header_state> header;
  value_change<planned_world_updates> updates;
};

bool is_empty(area_change &change) {
  bool empty = !change.header.changed && !change.updates.changed;
  each_list([&](auto &list) { empty = empty && list.empty(); }, change.lists);
  return empty;
}

struct area_history {
  area_class *area = nullptr; // null: no history is kept
  // The state the last change left, the shadow.
  per_list<frozen_list> shadow;
  // The live records as the last comparison walked them: where the next
  // walk will most likely find them, so that it can ask for them ahead.
  per_list<live_nodes> walked;
  header_state header;
  planned_world_updates updates;
  std::deque<area_change> undo, redo;
  // States are numbered as they arise; 0 is none.
  uint64_t state = 0;
  uint64_t saved_state = 0;
  uint64_t last_state = 0;
};

area_history history;

// A record of the list at the position or next to it, equal to the one
// given, or null. A record made at the head and then sorted into its place
// shifts every record between by one: those are found again here, so that
// such a change neither copies them nor puts copies back.
template <typename record, typename candidate>
candidate *nearby_equal(std::vector<candidate> &list, size_t at,
                        const record &wanted) {
  for (size_t next : {at, at + 1, at - 1}) // at - 1 wraps past the end at 0
    if (next < list.size() && list[next] != nullptr &&
        same_record(*list[next], wanted))
      return &list[next];
  return nullptr;
}

// How many records ahead the comparison asks the memory for.
const size_t prefetch_distance = 8;

template <typename record> void prefetch_texts(const record &) {}
void prefetch_texts(const mob_class &mobile) {
  __builtin_prefetch(mobile.names);
  __builtin_prefetch(mobile.short_description);
  __builtin_prefetch(mobile.long_description);
  __builtin_prefetch(mobile.look_description);
}
void prefetch_texts(const obj_class &object) {
  __builtin_prefetch(object.names);
  __builtin_prefetch(object.short_description);
  __builtin_prefetch(object.long_description);
  __builtin_prefetch(object.extra_descriptions);
}
void prefetch_texts(const room_class &room) {
  __builtin_prefetch(room.title);
  __builtin_prefetch(room.description);
}

// The live list against the shadow: the range that differs, its records
// after frozen (or shared with the records before that equal them).
template <typename record>
list_change<record> list_differences(record **head,
                                     const frozen_list<record> &shadow,
                                     live_nodes<record> &walked) {
  // Each node's place is known only once the one before it has come from
  // memory; the walk before gives a good guess of the nodes ahead.
  static live_nodes<record> live;
  live.clear();
  for (const record *p = *head; p != nullptr; p = p->next) {
    size_t ahead = live.size() + 2 * prefetch_distance;
    if (ahead < walked.size())
      __builtin_prefetch(walked[ahead]);
    live.push_back(p);
  }
  walked = live;
  size_t n = live.size(), m = shadow.size();
  size_t prefix = 0;
  while (prefix < n && prefix < m) {
    // The records ahead are asked for while these are compared: the live
    // ones lie scattered, and waiting for each in turn is most of the time.
    if (prefix + prefetch_distance < n && prefix + prefetch_distance < m) {
      __builtin_prefetch(live[prefix + prefetch_distance]);
      __builtin_prefetch(shadow[prefix + prefetch_distance].get());
    }
    if (prefix + prefetch_distance / 2 < n &&
        prefix + prefetch_distance / 2 < m) {
      prefetch_texts(*live[prefix + prefetch_distance / 2]);
      prefetch_texts(*shadow[prefix + prefetch_distance / 2]);
    }
    if (!same_record(*live[prefix], *shadow[prefix]))
      break;
    prefix++;
  }
  size_t suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix &&
         same_record(*live[n - 1 - suffix], *shadow[m - 1 - suffix]))
    suffix++;
  list_change<record> change;
  if (prefix == n && prefix == m)
    return change;
  change.start = prefix;
  change.before.assign(shadow.begin() + static_cast<ptrdiff_t>(prefix),
                       shadow.end() - static_cast<ptrdiff_t>(suffix));
  change.after.reserve(n - prefix - suffix);
  for (size_t i = prefix; i < n - suffix; i++) {
    const record &now = *live[i];
    const frozen<record> *same = nearby_equal(change.before, i - prefix, now);
    change.after.push_back(same != nullptr ? *same : freeze(now));
  }
  return change;
}

area_change differences() {
  area_change change;
  per_list<live_head> heads = live_heads();
  each_list([](auto &head, auto &shadow, auto &walked,
               auto &list) { list = list_differences(head, shadow, walked); },
            heads, history.shadow, history.walked, change.lists);
  header_state header = header_of(*history.area);
  if (!(header == history.header)) {
    change.header.changed = true;
    change.header.before = history.header;
    change.header.after = header;
  }
  if (!updates_planned_are(history.updates)) {
    change.updates.changed = true;
    change.updates.before = history.updates;
    change.updates.after = planned_updates();
  }
  return change;
}

template <typename record>
void replace_range(frozen_list<record> &list, size_t start, size_t count,
                   const frozen_list<record> &put) {
  auto at = list.begin() + static_cast<ptrdiff_t>(start);
  at = list.erase(at, at + static_cast<ptrdiff_t>(count));
  list.insert(at, put.begin(), put.end());
}

// The live records of the range go, fresh copies of the frozen ones take
// their place.
template <typename record>
void replace_live(record **head, size_t start, size_t count,
                  const frozen_list<record> &put,
                  const live_nodes<record> &walked) {
  record **link = head;
  for (size_t i = 0; i < start && *link != nullptr; i++) {
    if (i + 2 * prefetch_distance < walked.size())
      __builtin_prefetch(walked[i + 2 * prefetch_distance]);
    link = &(*link)->next;
  }
  static std::vector<record *> gone;
  gone.clear();
  record *rest = *link;
  for (size_t i = 0; i < count && rest != nullptr; i++) {
    gone.push_back(rest);
    rest = rest->next;
  }
  for (size_t i = 0; i < put.size(); i++) {
    // A record that goes but equals the one to stand here stays instead.
    record **kept = nearby_equal(gone, i, *put[i]);
    record *live = kept != nullptr ? *kept : unlinked_copy(*put[i]);
    if (kept != nullptr)
      *kept = nullptr;
    *link = live;
    link = &live->next;
  }
  *link = rest;
  for (record *left : gone)
    if (left != nullptr)
      destroy_unlinked(left);
}

// Takes the live area and the shadow from one side of a change to the
// other: forwards from before to after, or back.
void carry_out(const area_change &change, bool forwards) {
  per_list<live_head> heads = live_heads();
  each_list(
      [&](auto &head, auto &shadow, const auto &walked, const auto &list) {
        if (list.empty())
          return;
        const auto &from = forwards ? list.before : list.after;
        const auto &to = forwards ? list.after : list.before;
        replace_live(head, list.start, from.size(), to, walked);
        replace_range(shadow, list.start, from.size(), to);
      },
      heads, history.shadow, history.walked, change.lists);
  if (change.header.changed) {
    history.header = forwards ? change.header.after : change.header.before;
    put_header(*history.area, history.header);
  }
  if (change.updates.changed) {
    history.updates = forwards ? change.updates.after : change.updates.before;
    restore_planned_updates(history.updates);
  }
}

// The shadow follows a change that the live area has made already.
void follow_in_shadow(const area_change &change) {
  each_list(
      [](auto &shadow, const auto &list) {
        if (!list.empty())
          replace_range(shadow, list.start, list.before.size(), list.after);
      },
      history.shadow, change.lists);
  if (change.header.changed)
    history.header = change.header.after;
  if (change.updates.changed)
    history.updates = change.updates.after;
}

template <typename record>
list_change<record> inverse_list(const list_change<record> &change) {
  list_change<record> inverse;
  inverse.start = change.start;
  inverse.before = change.after;
  inverse.after = change.before;
  return inverse;
}

area_change inverse(const area_change &change) {
  area_change turned;
  each_list([](auto &to, const auto &from) { to = inverse_list(from); },
            turned.lists, change.lists);
  turned.header = {change.header.changed, change.header.after,
                   change.header.before};
  turned.updates = {change.updates.changed, change.updates.after,
                    change.updates.before};
  return turned;
}

// One change from two that follow each other, first from state A to B,
// then from B to C, where B is the list given (the shadow). Positions are
// those of B: a record of A or C outside the two ranges is B's.
template <typename record>
list_change<record> joined_lists(const list_change<record> &first,
                                 const list_change<record> &second,
                                 const frozen_list<record> &middle) {
  if (first.empty())
    return second;
  if (second.empty())
    return first;
  size_t first_end = first.start + first.after.size();
  size_t second_end = second.start + second.before.size();
  size_t low = std::min(first.start, second.start);
  size_t high = std::max(first_end, second_end); // in B
  list_change<record> joined;
  // A's records from low up to high as B counts.
  size_t high_in_a = high - first.after.size() + first.before.size();
  for (size_t i = low; i < high_in_a; i++) {
    if (i < first.start)
      joined.before.push_back(middle[i]);
    else if (i < first.start + first.before.size())
      joined.before.push_back(first.before[i - first.start]);
    else
      joined.before.push_back(
          middle[i - first.before.size() + first.after.size()]);
  }
  size_t high_in_c = high - second.before.size() + second.after.size();
  for (size_t j = low; j < high_in_c; j++) {
    if (j < second.start)
      joined.after.push_back(middle[j]);
    else if (j < second.start + second.after.size())
      joined.after.push_back(second.after[j - second.start]);
    else
      joined.after.push_back(
          middle[j - second.after.size() + second.before.size()]);
  }
  // What the two changes left as it was is no part of the change.
  auto same = [](const frozen<record> &a, const frozen<record> &b) {
    return a == b || same_record(*a, *b);
  };
  size_t head = 0;
  while (head < joined.before.size() && head < joined.after.size() &&
         same(joined.before[head], joined.after[head]))
    head++;
  size_t tail = 0;
  while (tail < joined.before.size() - head &&
         tail < joined.after.size() - head &&
         same(joined.before[joined.before.size() - 1 - tail],
              joined.after[joined.after.size() - 1 - tail]))
    tail++;
  joined.before.erase(joined.before.end() - static_cast<ptrdiff_t>(tail),
                      joined.before.end());
  joined.after.erase(joined.after.end() - static_cast<ptrdiff_t>(tail),
                     joined.after.end());
  joined.before.erase(joined.before.begin(),
                      joined.before.begin() + static_cast<ptrdiff_t>(head));
  joined.after.erase(joined.after.begin(),
                     joined.after.begin() + static_cast<ptrdiff_t>(head));
  joined.start = low + head;
  return joined;
}

template <typename value>
value_change<value> joined_values(const value_change<value> &first,
                                  const value_change<value> &second,
                                  const value &middle) {
  value_change<value> joined;
  if (!first.changed && !second.changed)
    return joined;
  joined.before = first.changed ? first.before : middle;
  joined.after = second.changed ? second.after : middle;
  joined.changed = !(joined.before == joined.after);
  return joined;
}

// The first change, then the second, as one; the shadow is the state
// between them. The name and states are the caller's to set.
area_change joined(const area_change &first, const area_change &second) {
  area_change both;
  each_list([](auto &to, const auto &a, const auto &b,
               const auto &middle) { to = joined_lists(a, b, middle); },
            both.lists, first.lists, second.lists, history.shadow);
  both.header = joined_values(first.header, second.header, history.header);
  both.updates = joined_values(first.updates, second.updates, history.updates);
  return both;
}

// A change without a name joins the change that led to the state it
// changed, and the change that can be redone from that state now starts
// from the new one. Either may come to nothing and go.
void join_unnamed(const area_change &change) {
  uint64_t now = ++history.last_state;
  if (!history.undo.empty()) {
    area_change &last = history.undo.back();
    area_change both = joined(last, change);
    both.label = last.label;
    both.from_state = last.from_state;
    both.to_state = now;
    last = std::move(both);
    if (is_empty(last)) {
      now = last.from_state;
      history.undo.pop_back();
    }
  }
  if (!history.redo.empty()) {
    area_change &next = history.redo.back();
    area_change both = joined(inverse(change), next);
    both.label = next.label;
    both.from_state = now;
    both.to_state = next.to_state;
    next = std::move(both);
    if (is_empty(next))
      history.redo.pop_back();
  }
  follow_in_shadow(change);
  history.state = now;
}

void take_shadow() {
  per_list<live_head> heads = live_heads();
  each_list(
      [](auto &head, auto &shadow) {
        shadow.clear();
        for (auto *p = *head; p != nullptr; p = p->next)
          shadow.push_back(freeze(*p));
      },
      heads, history.shadow);
  history.header = header_of(*history.area);
  history.updates = planned_updates();
}

// A change noted to be compared once its screen is shown (see
// note_area_change_later).
std::optional<std::string> later_label;

void compare_later_change() {
  if (!later_label)
    return;
  std::string label = std::move(*later_label);
  later_label.reset();
  note_area_change(label);
}

} // namespace

void note_area_change_later(const std::string &label) {
  compare_later_change();
  if (history.area == nullptr)
    return;
  later_label = label;
  console_before_next_wait(compare_later_change);
}

void start_area_history(area_class &area, bool saved) {
  forget_area_history();
  history.area = &area;
  take_shadow();
  history.state = ++history.last_state;
  history.saved_state = saved ? history.state : 0;
}

void forget_area_history() {
  later_label.reset();
  history.area = nullptr;
  history.undo.clear();
  history.redo.clear();
  each_list(
      [](auto &shadow, auto &walked) {
        shadow.clear();
        shadow.shrink_to_fit();
        walked.clear();
        walked.shrink_to_fit();
      },
      history.shadow, history.walked);
  history.header = header_state();
  history.updates = planned_world_updates();
  history.state = 0;
  history.saved_state = 0;
}

void forget_history_of(const area_class &area) {
  if (history.area == &area)
    forget_area_history();
}

bool note_area_change(const std::string &label) {
  compare_later_change();
  if (history.area == nullptr)
    return false;
  area_change change = differences();
  if (is_empty(change))
    return false;
  if (label.empty()) {
    join_unnamed(change);
    return true;
  }
  change.label = label;
  change.from_state = history.state;
  change.to_state = ++history.last_state;
  follow_in_shadow(change);
  history.state = change.to_state;
  history.redo.clear();
  history.undo.push_back(std::move(change));
  if (history.undo.size() > history_depth)
    history.undo.pop_front();
  return true;
}

bool undo_area_change(std::string &label) {
  if (history.area == nullptr)
    return false;
  note_area_change(""); // what no change named yet joins the last one
  if (history.undo.empty())
    return false;
  area_change change = std::move(history.undo.back());
  history.undo.pop_back();
  carry_out(change, false);
  history.state = change.from_state;
  label = change.label;
  history.redo.push_back(std::move(change));
  return true;
}

bool redo_area_change(std::string &label) {
  if (history.area == nullptr)
    return false;
  note_area_change("");
  if (history.redo.empty())
    return false;
  area_change change = std::move(history.redo.back());
  history.redo.pop_back();
  carry_out(change, true);
  history.state = change.to_state;
  label = change.label;
  history.undo.push_back(std::move(change));
  return true;
}

void note_area_saved() {
  compare_later_change();
  history.saved_state = history.state;
}

void note_world_updates_written(const planned_world_updates &written) {
  compare_later_change();
  if (history.area == nullptr)
    return;
  // Every plan kept now starts from the files as written: an undo of the
  // change that planned them plans the moves back, a redo plans them anew.
  auto rebase = [&written](value_change<planned_world_updates> &updates) {
    if (!updates.changed)
      return;
    updates.before = plan_after_written(updates.before, written);
    updates.after = plan_after_written(updates.after, written);
    updates.changed = !(updates.before == updates.after);
  };
  for (area_change &change : history.undo)
    rebase(change.updates);
  for (area_change &change : history.redo)
    rebase(change.updates);
  history.updates = plan_after_written(history.updates, written);
}

bool area_as_saved() {
  compare_later_change();
  return history.area == nullptr || history.state == history.saved_state;
}

bool area_change_under_way() {
  compare_later_change();
  if (history.area == nullptr)
    return false;
  area_change change = differences();
  return !is_empty(change);
}

bool history_watches(const area_class &area) {
  return history.area == &area;
}

size_t undo_depth() {
  compare_later_change();
  return history.undo.size();
}

size_t redo_depth() {
  compare_later_change();
  return history.redo.size();
}
