// Record construction and destruction, the nine lists and the lookups.
#include "area/records.h"

#include <bitset>
#include <cstdlib>
#include <cstring>

// Holds the heads of the nine lists and the code that builds, links, finds, sorts and frees their
// records. Mobiles, objects, rooms and helps link themselves at the head of their list when
// constructed, and resets enter theirs through append_reset or insert_reset_after. The destructors
// of all five classes free what the record owns and take it off its list, so a plain delete is
// enough. Kept lines do not unlink themselves: the drop and destroy functions here take them off
// their list as they free them.
mob_class *mob_list = nullptr;
obj_class *obj_list = nullptr;
room_class *room_list = nullptr;
help_class *help_list = nullptr;
reset_class *mob_resets = nullptr;
reset_class *obj_resets = nullptr;
reset_class *put_resets = nullptr;
reset_class *door_resets = nullptr;
reset_class *random_resets = nullptr;
kept_shop_line *kept_shops = nullptr;
kept_special_line *kept_specials = nullptr;

namespace {

// The next pointer is read before its node is freed, and the caller's head ends as null.
void free_extra_descriptions(extra_desc *&list) {
  while (list != nullptr) {
    extra_desc *next = list->next;
    free(list->keywords);
    free(list->description);
    delete list;
    list = next;
  }
}

// With duplicate vnums the node nearest the head wins: the one built last, until a sort changes
// the order.
template <typename record> record *find_vnum(record *head, int16_t vnum) {
  for (record *p = head; p != nullptr; p = p->next)
    if (p->vnum == vnum)
      return p;
  return nullptr;
}

// One pass marks the vnums in use; the first unmarked candidate follows.
// At most n candidates can be taken, so the scan stops within n + 1 steps.
template <typename record>
int16_t first_free_in(const record *head, int16_t area_number) {
  // Computed as int because the product can pass an int16: area 328 gives 32800 and is refused
  // below. The scan is not held to the area's own hundred: with 3000 to 3099 all taken, area 30
  // gets 3100.
  int candidate = static_cast<int>(area_number) * 100;
  if (candidate < 1)
    candidate = 1; // "#0" would end its block in the file
  if (candidate > 32767)
    return -1;
  std::bitset<32768> used;
  // Records below the candidate are passed over. As the candidate is at least 1, this also keeps
  // negative vnums from becoming huge bit indexes.
  for (const record *p = head; p != nullptr; p = p->next)
    if (p->vnum >= candidate)
      used.set(static_cast<size_t>(p->vnum));
  // The bound is tested first, since bitset::test throws for 32768.
  while (candidate <= 32767 && used.test(static_cast<size_t>(candidate)))
    candidate++;
  return candidate > 32767 ? -1 : static_cast<int16_t>(candidate);
}

// Stable merge sort by relinking: equal vnums keep their order because
// the left run wins ties.
template <typename record> record *merge_runs(record *left, record *right) {
  // The tail is the address of the link to fill next, so the first node needs no special case.
  record *head = nullptr;
  record **tail = &head;
  while (left != nullptr && right != nullptr) {
    if (right->vnum < left->vnum) {
      *tail = right;
      right = right->next;
    } else {
      *tail = left;
      left = left->next;
    }
    tail = &(*tail)->next;
  }
  *tail = left != nullptr ? left : right;
  return head;
}

// One pass tells whether a list is already in order, as it mostly is
// when a list screen shows it again after an editor.
template <typename record> bool in_vnum_order(const record *list) {
  for (; list != nullptr && list->next != nullptr; list = list->next)
    if (list->next->vnum < list->vnum)
      return false;
  return true;
}

// Each pass cuts the list into pairs of runs, merges each pair and chains the results. Vnums 5 3 4
// 1 become 3 5 1 4 at width 1, then 1 3 4 5 at width 2.
template <typename record> void merge_sort(record *&list) {
  if (in_vnum_order(list))
    return;
  // Bottom-up over runs of doubling width; no recursion, so a list of any
  // length sorts in constant stack space.
  size_t length = 0;
  for (record *p = list; p != nullptr; p = p->next)
    length++;
  for (size_t width = 1; width < length; width *= 2) {
    record *rest = list;
    record *sorted = nullptr;
    record **sorted_tail = &sorted;
    while (rest != nullptr) {
      record *left = rest;
      record *p = left;
      for (size_t i = 1; i < width && p->next != nullptr; i++)
        p = p->next;
      record *right = p->next;
      // The left run must end in null before the merge, which takes null as the end of a run.
      p->next = nullptr;
      p = right;
      // Unlike the left run, the right one may be empty, when fewer nodes than one width remain;
      // hence the extra null test.
      for (size_t i = 1; i < width && p != nullptr && p->next != nullptr; i++)
        p = p->next;
      if (p != nullptr) {
        rest = p->next;
        p->next = nullptr;
      } else {
        rest = nullptr;
      }
      *sorted_tail = merge_runs(left, right);
      // Moves to the null link behind the merged pair, where the next pair is attached.
      while (*sorted_tail != nullptr)
        sorted_tail = &(*sorted_tail)->next;
    }
    list = sorted;
  }
}

} // namespace

// The initializer takes the old head as next before the body makes this record the new head.
help_class::help_class(int16_t level) : next(help_list), level(level) {
  help_list = this;
}

help_class::~help_class() {
  free(keywords);
  free(text);
  unlink_node(help_list, this);
}

mob_class::mob_class(int16_t vnum) : next(mob_list), vnum(vnum) {
  mob_list = this;
}

mob_class::~mob_class() {
  free(names);
  free(short_description);
  free(long_description);
  free(look_description);
  free(special_function);
  free(hit_dice);
  free(damage_dice);
  delete shop;
  unlink_node(mob_list, this);
}

kept_shop_line::~kept_shop_line() {
  free(comment);
}

kept_special_line::~kept_special_line() {
  free(name);
  free(comment);
}

namespace {

// For lines whose destructor leaves the list alone: the head is moved on by hand.
template <typename line> void destroy_lines(line *&head) {
  while (head != nullptr) {
    line *next = head->next;
    delete head;
    head = next;
  }
}

// Unlinks and frees every line of the vnum, keeping the others in order.
template <typename line>
void drop_lines(line *&head, int16_t line::*mobile, int16_t vnum) {
  // Walks by the address of the link, so the head is removed like any other node. After a removal
  // the link stays put, because it already leads to the next line, which may match too.
  for (line **at = &head; *at != nullptr;) {
    line *node = *at;
    if (node->*mobile == vnum) {
      *at = node->next;
      delete node;
    } else {
      at = &node->next;
    }
  }
}

} // namespace

void drop_kept_shops(int16_t vnum) {
  drop_lines(kept_shops, &kept_shop_line::keeper, vnum);
}

void drop_kept_specials(int16_t vnum) {
  drop_lines(kept_specials, &kept_special_line::vnum, vnum);
}

void destroy_kept_lines() {
  destroy_lines(kept_shops);
  destroy_lines(kept_specials);
}

// Pointers to the old shop are dead after this call.
shop_entry *mob_class::new_shop() {
  delete shop;
  shop = new shop_entry();
  return shop;
}

obj_class::obj_class(int16_t vnum) : next(obj_list), vnum(vnum) {
  obj_list = this;
}

obj_class::~obj_class() {
  free(names);
  free(short_description);
  free(long_description);
  free(action_description);
  free_extra_descriptions(extra_descriptions);
  while (applies != nullptr) {
    apply_entry *next = applies->next;
    delete applies;
    applies = next;
  }
  unlink_node(obj_list, this);
}

room_class::room_class(int16_t vnum) : next(room_list), vnum(vnum) {
  room_list = this;
}

room_class::~room_class() {
  free(title);
  free(description);
  free_extra_descriptions(extra_descriptions);
  for (exit_entry &exit : exits) {
    free(exit.keywords);
    free(exit.description);
  }
  unlink_node(room_list, this);
}

// Links nothing; the two functions that may call this place the reset in its list.
reset_class::reset_class(char command) : command(command) {}

// The letter picks the list to search, so a linked reset may change its command only within the
// same list, as from G to E. Moved to another list's letter, it would be freed while its old list
// still pointed to it.
reset_class::~reset_class() {
  reset_class **list = reset_list_of(command);
  if (list != nullptr)
    unlink_node(*list, this);
}

// M, G and E share a list because a G or E belongs to the M before it, by position alone.
reset_class **reset_list_of(char command) {
  switch (command) {
  case 'M':
  case 'G':
  case 'E':
    return &mob_resets;
  case 'O':
    return &obj_resets;
  case 'P':
    return &put_resets;
  case 'D':
    return &door_resets;
  case 'R':
    return &random_resets;
  default:
    return nullptr;
  }
}

reset_class *append_reset(char command) {
  reset_class **list = reset_list_of(command);
  if (list == nullptr)
    return nullptr;
  reset_class *reset = new reset_class(command);
  reset_class **tail = list;
  while (*tail != nullptr)
    tail = &(*tail)->next;
  *tail = reset;
  return reset;
}

reset_class *insert_reset_after(char command, reset_class *after) {
  reset_class **list = reset_list_of(command);
  if (list == nullptr)
    return nullptr;
  // A reset of another list cannot hold this letter's reset behind it.
  if (after == nullptr || reset_list_of(after->command) != list)
    return append_reset(command);
  reset_class *reset = new reset_class(command);
  reset->next = after->next;
  after->next = reset;
  return reset;
}

// Each delete unlinks the node, which brings the following one up to m_reset->next, so the loop
// ends at the next M or the list's end. This needs m_reset to be linked in mob_resets. With M G E
// M the first three go; given a G or E, only that one goes.
void delete_mob_reset_group(reset_class *m_reset) {
  if (m_reset == nullptr)
    return;
  if (m_reset->command == 'M') {
    while (m_reset->next != nullptr && m_reset->next->command != 'M')
      delete m_reset->next;
  }
  delete m_reset;
}

mob_class *find_mob(int16_t vnum) {
  return find_vnum(mob_list, vnum);
}
obj_class *find_obj(int16_t vnum) {
  return find_vnum(obj_list, vnum);
}
room_class *find_room(int16_t vnum) {
  return find_vnum(room_list, vnum);
}

int16_t first_free_vnum(mob_class *list, int16_t area_number) {
  return first_free_in(list, area_number);
}
int16_t first_free_vnum(obj_class *list, int16_t area_number) {
  return first_free_in(list, area_number);
}
int16_t first_free_vnum(room_class *list, int16_t area_number) {
  return first_free_in(list, area_number);
}

// Pass the list's own head variable: sorting through a copied pointer would leave the real head
// somewhere inside the sorted list.
void sort_by_vnum(mob_class *&list) {
  merge_sort(list);
}
void sort_by_vnum(obj_class *&list) {
  merge_sort(list);
}
void sort_by_vnum(room_class *&list) {
  merge_sort(list);
}

// Allocated with malloc, to match the free in the destructors; the extra byte carries the
// terminator.
char *copy_text(const char *text) {
  if (text == nullptr)
    return nullptr;
  size_t length = strlen(text);
  char *copy = static_cast<char *>(malloc(length + 1));
  memcpy(copy, text, length + 1);
  return copy;
}

void replace_text(char *&field, const char *text) {
  char *copy = copy_text(text); // first: the text may be the field's own
  free(field);
  field = copy;
}
