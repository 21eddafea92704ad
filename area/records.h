// The records of the open area and the nine program-wide lists that own
// them. Records refer to each other by vnum only.
#ifndef AREAFORGE_RECORDS_H
#define AREAFORGE_RECORDS_H

#include <cstdint>

#include "ui/util_class.h"

// Texts are heap strings (malloc) owned by their record; null is "".
// Sub-records (shop_entry, extra_desc, apply_entry) are made with new and
// freed with delete by the record that holds them.

struct shop_entry {
  int16_t buy_types[5] = {0, 0, 0, 0, 0};
  // The game prices purchases and sales with these percentages; they are
  // kept as read so that a load and save leaves a world's economy alone.
  int16_t profit_buy = 100;
  int16_t profit_sell = 100;
  int16_t open_hour = 0;
  int16_t close_hour = 23;
};

struct extra_desc {
  extra_desc *next = nullptr;
  char *keywords = nullptr;
  char *description = nullptr;
};

struct apply_entry {
  apply_entry *next = nullptr;
  int16_t location = 0;
  int16_t modifier = 0;
};

struct exit_entry {
  int16_t to_room = 0;
  int16_t key = 0;
  int16_t door_type = 0;
  char *keywords = nullptr;
  char *description = nullptr;
};

class help_class : public util_class {
public:
  help_class *next;
  int16_t level;
  char *keywords = nullptr;
  char *text = nullptr;

  // Linked at the head of help_list.
  explicit help_class(int16_t level);
  ~help_class();
  help_class(const help_class &) = delete;
  help_class &operator=(const help_class &) = delete;
};

class mob_class : public util_class {
public:
  mob_class *next;
  int16_t vnum;
  char *names = nullptr;
  char *short_description = nullptr;
  char *long_description = nullptr;
  char *look_description = nullptr;
  uint32_t affect_flags = 0;
  uint32_t action_flags = 0;
  int16_t level = 1;
  int16_t alignment = 0;
  int16_t sex = 1;
  char *special_function = nullptr;
  shop_entry *shop = nullptr;
  // Numbers and dice words of the file that the editor does not show; the
  // game server reads them, so a load and save writes them back as read.
  // Null dice words are written "0d0+0".
  int32_t hitroll = 0;
  int32_t armor = 0;
  char *hit_dice = nullptr;
  char *damage_dice = nullptr;
  int32_t gold = 0;
  int32_t experience = 0;
  int32_t position = 8;
  int32_t default_position = 8;

  // Linked at the head of mob_list.
  explicit mob_class(int16_t vnum);
  ~mob_class(); // frees what it owns and unlinks itself
  mob_class(const mob_class &) = delete;
  mob_class &operator=(const mob_class &) = delete;

  // A new shop with the defaults, replacing (and freeing) any old one.
  shop_entry *new_shop();
};

class obj_class : public util_class {
public:
  obj_class *next;
  int16_t vnum;
  char *names = nullptr;
  char *short_description = nullptr;
  char *long_description = nullptr;
  extra_desc *extra_descriptions = nullptr;
  uint32_t object_flags = 0;
  uint32_t wear_flags = 1;
  int16_t item_type = 5;
  // Signed 32 bits, as the game keeps them.
  int32_t values[4] = {0, 0, 0, 0};
  int16_t weight = 5;
  apply_entry *applies = nullptr;
  // Kept as read and written back; not shown by the editor.
  char *action_description = nullptr;
  int32_t cost = 1000;
  int32_t cost_per_day = 0;

  explicit obj_class(int16_t vnum);
  ~obj_class();
  obj_class(const obj_class &) = delete;
  obj_class &operator=(const obj_class &) = delete;
};

class room_class : public util_class {
public:
  room_class *next;
  int16_t vnum;
  char *title = nullptr;
  char *description = nullptr;
  uint32_t room_flags = 0;
  int16_t sector_type = 1;
  extra_desc *extra_descriptions = nullptr;
  exit_entry exits[6];

  explicit room_class(int16_t vnum);
  ~room_class();
  room_class(const room_class &) = delete;
  room_class &operator=(const room_class &) = delete;
};

class reset_class : public util_class {
public:
  reset_class *next = nullptr;
  char command;
  // The file's first number (the server's "if" flag), kept as read.
  int32_t if_flag = 0;
  int16_t arg1 = 0;
  int16_t arg2 = 1;
  int16_t arg3 = 0;
  // Its place among the resets of the file it was read from, counted from
  // 1; 0 for a reset made here. The server runs a file's resets in file
  // order, so the writer keeps that order (area/reset_order.h).
  int32_t read_order = 0;

  ~reset_class(); // unlinks itself from the list of its letter
  reset_class(const reset_class &) = delete;
  reset_class &operator=(const reset_class &) = delete;

private:
  explicit reset_class(char command);
  friend reset_class *append_reset(char command);
  friend reset_class *insert_reset_after(char command, reset_class *after);
};

// A #SHOPS or #SPECIALS line that the file holds for a mobile it does not
// define (the server has read it from an earlier file) or for a mobile
// that already has one. The server takes it as it stands, the last line
// for a mobile winning, so it is kept as read and written back after the
// lines of the file's own mobiles. Lists in file order; each node owns its
// texts.
struct kept_shop_line {
  kept_shop_line *next = nullptr;
  int16_t keeper = 0;
  shop_entry shop;
  char *comment = nullptr; // the rest of the line, blanks at its ends gone

  kept_shop_line() = default;
  ~kept_shop_line();
  kept_shop_line(const kept_shop_line &) = delete;
  kept_shop_line &operator=(const kept_shop_line &) = delete;
};

struct kept_special_line {
  kept_special_line *next = nullptr;
  int16_t vnum = 0;
  char *name = nullptr;
  char *comment = nullptr;

  kept_special_line() = default;
  ~kept_special_line();
  kept_special_line(const kept_special_line &) = delete;
  kept_special_line &operator=(const kept_special_line &) = delete;
};

extern kept_shop_line *kept_shops;
extern kept_special_line *kept_specials;

// The kept lines of a mobile go once the builder changes its shop or its
// special function, or deletes it: the server would use them instead.
void drop_kept_shops(int16_t vnum);
void drop_kept_specials(int16_t vnum);
// Frees every kept line of both lists.
void destroy_kept_lines();

extern mob_class *mob_list;
extern obj_class *obj_list;
extern room_class *room_list;
extern help_class *help_list;
extern reset_class *mob_resets;    // M, G, E
extern reset_class *obj_resets;    // O
extern reset_class *put_resets;    // P
extern reset_class *door_resets;   // D
extern reset_class *random_resets; // R

// Operations on any of the singly linked lists above (a node with a next).

// Removes a node from the list by walking to its predecessor; a node not in
// the list leaves it alone. The node itself is not freed.
template <typename node> void unlink_node(node *&head, node *target) {
  if (head == target) {
    head = target->next;
    return;
  }
  for (node *p = head; p != nullptr; p = p->next) {
    if (p->next == target) {
      p->next = target->next;
      return;
    }
  }
}

// The node at the index (from 0), or null past the end.
template <typename node> node *node_at(node *head, int index) {
  node *p = head;
  for (int i = 0; p != nullptr && i < index; i++)
    p = p->next;
  return p;
}

template <typename node> int node_count(const node *head) {
  int count = 0;
  for (const node *p = head; p != nullptr; p = p->next)
    count++;
  return count;
}

// Links the node in as the last of the list.
template <typename node> void append_node(node *&head, node *added) {
  node **link = &head;
  while (*link != nullptr)
    link = &(*link)->next;
  *link = added;
}

// The direction across from one of the six (north and south, east and
// west, up and down); -1 for a number that is no direction.
inline int opposite_direction(int direction) {
  constexpr int opposites[6] = {2, 3, 0, 1, 5, 4};
  return direction >= 0 && direction < 6 ? opposites[direction] : -1;
}

// The list head that holds resets of the letter (null for other letters).
reset_class **reset_list_of(char command);

reset_class *append_reset(char command);
reset_class *insert_reset_after(char command, reset_class *after);
// Destroys an M reset together with its group of G and E resets.
void delete_mob_reset_group(reset_class *m_reset);

// The record nearest the head with the vnum, or null.
mob_class *find_mob(int16_t vnum);
obj_class *find_obj(int16_t vnum);
room_class *find_room(int16_t vnum);

// The first vnum from area_number * 100 up that no record of the list
// carries; never 0, never past 32767; -1 when none is free.
int16_t first_free_vnum(mob_class *list, int16_t area_number);
int16_t first_free_vnum(obj_class *list, int16_t area_number);
int16_t first_free_vnum(room_class *list, int16_t area_number);

// Stable ascending sort by vnum, by relinking.
void sort_by_vnum(mob_class *&list);
void sort_by_vnum(obj_class *&list);
void sort_by_vnum(room_class *&list);

// A heap copy of a text (null stays null).
char *copy_text(const char *text);
// Frees the field's text and stores a copy of the new one.
void replace_text(char *&field, const char *text);
// True when a text is null or empty.
inline bool text_absent(const char *text) {
  return text == nullptr || *text == '\0';
}
// Never null: "" for a null text.
inline const char *text_or_empty(const char *text) {
  return text == nullptr ? "" : text;
}

#endif
