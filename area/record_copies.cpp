/*
 * Makes, frees and compares records that stand outside the program-wide lists. The constructors
 * and destructors of the listed records work on those lists, so copying or freeing one swaps the
 * list's head out for a moment and puts it back afterwards. Nothing else may use that list in
 * between, and no other thread at all. A copy owns its own texts and sub-records, so it outlives
 * its source and must go back through destroy_unlinked. The comparisons follow what the writer
 * would put in the file, which is why null and empty texts count as equal.
 */
#include "area/record_copies.h"

#include <cstdlib>
#include <cstring>

namespace {

// A field added to a record must be copied and compared here too; the
// sizes (of the 64-bit build) catch one that is not.
static_assert(sizeof(void *) != 8 || sizeof(mob_class) == 120,
              "copy and compare the new field of mob_class");
static_assert(sizeof(void *) != 8 || sizeof(obj_class) == 104,
              "copy and compare the new field of obj_class");
static_assert(sizeof(void *) != 8 || sizeof(room_class) == 192,
              "copy and compare the new field of room_class");
static_assert(sizeof(void *) != 8 || sizeof(help_class) == 32,
              "copy and compare the new field of help_class");
static_assert(sizeof(void *) != 8 || sizeof(reset_class) == 32,
              "copy and compare the new field of reset_class");
// On a 64-bit build the 40 bytes are 8 for next, 2 for keeper, 18 for the shop held by value, 4 of
// padding and 8 for comment.
static_assert(sizeof(void *) != 8 || sizeof(kept_shop_line) == 40,
              "copy and compare the new field of kept_shop_line");
static_assert(sizeof(void *) != 8 || sizeof(kept_special_line) == 32,
              "copy and compare the new field of kept_special_line");
// These structs are copied and compared inside the functions for their owners. shop_entry is nine
// 16-bit numbers, 18 bytes; exit_entry is three of them, 2 bytes of padding and two 8-byte
// pointers, 24 bytes.
static_assert(sizeof(shop_entry) == 18 && sizeof(exit_entry) == 24 &&
                  sizeof(extra_desc) == 24 && sizeof(apply_entry) == 16,
              "copy and compare the new field of a sub-record");

// The constructors link a record at the head of its list: made with the
// list empty for the moment, the record stands alone.
template <typename record> record *made_alone(record *&head, int16_t number) {
  record *kept = head;
  head = nullptr;
  record *made = new record(number);
  // Must come after the constructor, which has left head pointing at the new record; putting the
  // old head back takes the copy out of the list again.
  head = kept;
  return made; // its next is the null head it found
}

// The destructors unlink a record by walking its list from the head: as
// the head of a list of its own, it is unlinked at once.
template <typename record> void destroyed_alone(record *&head, record *alone) {
  // The record must be in no list and not null. If a live list still held it, its neighbour would
  // go on pointing at freed memory, because only this one-record list is unlinked.
  record *kept = head;
  head = alone;
  alone->next = nullptr;
  delete alone;
  head = kept;
}

// The writer writes a null text as an empty one.
bool same_text(const char *a, const char *b) {
  return strcmp(text_or_empty(a), text_or_empty(b)) == 0;
}

bool same_shop(const shop_entry *a, const shop_entry *b) {
  // Two missing shops are equal, and a missing one differs from any shop, even one with the
  // default values.
  if (a == nullptr || b == nullptr)
    return a == b;
  return memcmp(a->buy_types, b->buy_types, sizeof a->buy_types) == 0 &&
         a->profit_buy == b->profit_buy && a->profit_sell == b->profit_sell &&
         a->open_hour == b->open_hour && a->close_hour == b->close_hour;
}

bool same_extra_descriptions(const extra_desc *a, const extra_desc *b) {
  // Walks both lists in step, so the same descriptions in another order count as a change.
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
    if (!same_text(a->keywords, b->keywords) ||
        !same_text(a->description, b->description))
      return false;
  // The loop stops when either list runs out, so the pointers are equal only if both are null.
  // With two entries against three, a is null and b is the third node: not equal.
  return a == b;
}

bool same_applies(const apply_entry *a, const apply_entry *b) {
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
    if (a->location != b->location || a->modifier != b->modifier)
      return false;
  // True only when both lists ended together, as for the extra descriptions.
  return a == b;
}

// An exit without destination is written only while it has a
// description, an empty one too.
bool written_exit(const exit_entry &exit) {
  return exit.to_room > 0 || exit.description != nullptr;
}

bool same_exit(const exit_entry &a, const exit_entry &b) {
  // The written_exit test catches what same_text hides. With to_room 0, a null description against
  // an empty one compares equal as text, but only the second exit is written. With to_room above 0
  // both are written, and the two are equal.
  return a.to_room == b.to_room && a.key == b.key &&
         written_exit(a) == written_exit(b) && a.door_type == b.door_type &&
         same_text(a.keywords, b.keywords) &&
         same_text(a.description, b.description);
}

} // namespace

extra_desc *copy_extra_descriptions(const extra_desc *from) {
  extra_desc *head = nullptr;
  // tail points at the link to fill next: first head itself, then the next of the newest copy.
  // This keeps the order without walking the list, and an empty source gives null.
  extra_desc **tail = &head;
  for (; from != nullptr; from = from->next) {
    extra_desc *copy = new extra_desc();
    copy->keywords = copy_text(from->keywords);
    copy->description = copy_text(from->description);
    *tail = copy;
    tail = &copy->next;
  }
  return head;
}

apply_entry *copy_applies(const apply_entry *from) {
  apply_entry *head = nullptr;
  apply_entry **tail = &head;
  for (; from != nullptr; from = from->next) {
    apply_entry *copy = new apply_entry();
    copy->location = from->location;
    copy->modifier = from->modifier;
    *tail = copy;
    tail = &copy->next;
  }
  return head;
}

mob_class *unlinked_copy(const mob_class &from) {
  mob_class *copy = made_alone(mob_list, from.vnum);
  // Each text gets its own heap copy, since both records free theirs when destroyed.
  copy->names = copy_text(from.names);
  copy->short_description = copy_text(from.short_description);
  copy->long_description = copy_text(from.long_description);
  copy->look_description = copy_text(from.look_description);
  copy->affect_flags = from.affect_flags;
  copy->action_flags = from.action_flags;
  copy->level = from.level;
  copy->alignment = from.alignment;
  copy->sex = from.sex;
  copy->special_function = copy_text(from.special_function);
  // A mobile without a shop keeps the null the new record starts with. shop_entry holds only
  // numbers, so its plain copy shares nothing with the source.
  if (from.shop != nullptr)
    copy->shop = new shop_entry(*from.shop);
  copy->hitroll = from.hitroll;
  copy->armor = from.armor;
  copy->hit_dice = copy_text(from.hit_dice);
  copy->damage_dice = copy_text(from.damage_dice);
  copy->gold = from.gold;
  copy->experience = from.experience;
  copy->position = from.position;
  copy->default_position = from.default_position;
  return copy;
}

obj_class *unlinked_copy(const obj_class &from) {
  obj_class *copy = made_alone(obj_list, from.vnum);
  copy->names = copy_text(from.names);
  copy->short_description = copy_text(from.short_description);
  copy->long_description = copy_text(from.long_description);
  copy->extra_descriptions = copy_extra_descriptions(from.extra_descriptions);
  copy->object_flags = from.object_flags;
  copy->wear_flags = from.wear_flags;
  copy->item_type = from.item_type;
  memcpy(copy->values, from.values, sizeof copy->values);
  copy->weight = from.weight;
  copy->applies = copy_applies(from.applies);
  copy->action_description = copy_text(from.action_description);
  copy->cost = from.cost;
  copy->cost_per_day = from.cost_per_day;
  return copy;
}

room_class *unlinked_copy(const room_class &from) {
  room_class *copy = made_alone(room_list, from.vnum);
  copy->title = copy_text(from.title);
  copy->description = copy_text(from.description);
  copy->room_flags = from.room_flags;
  copy->sector_type = from.sector_type;
  copy->extra_descriptions = copy_extra_descriptions(from.extra_descriptions);
  for (int i = 0; i < 6; i++) {
    const exit_entry &exit = from.exits[i];
    // Copied field by field: assigning the whole exit would leave both rooms owning the same two
    // texts.
    exit_entry &copied = copy->exits[i];
    copied.to_room = exit.to_room;
    copied.key = exit.key;
    copied.door_type = exit.door_type;
    copied.keywords = copy_text(exit.keywords);
    copied.description = copy_text(exit.description);
  }
  return copy;
}

help_class *unlinked_copy(const help_class &from) {
  // A help record has no vnum; its constructor takes the level instead.
  help_class *copy = made_alone(help_list, from.level);
  copy->keywords = copy_text(from.keywords);
  copy->text = copy_text(from.text);
  return copy;
}

reset_class *unlinked_copy(const reset_class &from) {
  // Resets are made only by the two list operations; on an empty list
  // append_reset has no tail to walk to.
  reset_class **list = reset_list_of(from.command);
  // The command must be a letter that has a list, because reset_list_of returns null for others.
  // The head is set aside as in made_alone, which can't serve here since the constructor is
  // private to the list operations.
  reset_class *kept = *list;
  *list = nullptr;
  reset_class *copy = append_reset(from.command);
  *list = kept;
  copy->if_flag = from.if_flag;
  copy->arg1 = from.arg1;
  copy->arg2 = from.arg2;
  copy->arg3 = from.arg3;
  // Kept so that a reset put back from its copy returns to its old place in the written order.
  copy->read_order = from.read_order;
  return copy;
}

kept_shop_line *unlinked_copy(const kept_shop_line &from) {
  // The default constructor links nothing, so no list head needs setting aside.
  kept_shop_line *copy = new kept_shop_line();
  copy->keeper = from.keeper;
  copy->shop = from.shop;
  copy->comment = copy_text(from.comment);
  return copy;
}

kept_special_line *unlinked_copy(const kept_special_line &from) {
  kept_special_line *copy = new kept_special_line();
  copy->vnum = from.vnum;
  copy->name = copy_text(from.name);
  copy->comment = copy_text(from.comment);
  return copy;
}

void destroy_unlinked(mob_class *record) {
  destroyed_alone(mob_list, record);
}
void destroy_unlinked(obj_class *record) {
  destroyed_alone(obj_list, record);
}
void destroy_unlinked(room_class *record) {
  destroyed_alone(room_list, record);
}
void destroy_unlinked(help_class *record) {
  destroyed_alone(help_list, record);
}
void destroy_unlinked(reset_class *record) {
  // The destructor unlinks from the list of the record's letter, so the head swapped here must be
  // chosen by the same command.
  destroyed_alone(*reset_list_of(record->command), record);
}
void destroy_unlinked(kept_shop_line *record) {
  // Null is accepted here, unlike for the records that go through destroyed_alone.
  delete record;
}
void destroy_unlinked(kept_special_line *record) {
  delete record;
}

bool same_record(const mob_class &a, const mob_class &b) {
  // The numbers come first, so the texts are read only when all of them match.
  return a.vnum == b.vnum && a.affect_flags == b.affect_flags &&
         a.action_flags == b.action_flags && a.level == b.level &&
         a.alignment == b.alignment && a.sex == b.sex &&
         a.hitroll == b.hitroll && a.armor == b.armor && a.gold == b.gold &&
         a.experience == b.experience && a.position == b.position &&
         a.default_position == b.default_position &&
         same_shop(a.shop, b.shop) && same_text(a.names, b.names) &&
         same_text(a.short_description, b.short_description) &&
         same_text(a.long_description, b.long_description) &&
         same_text(a.look_description, b.look_description) &&
         same_text(a.special_function, b.special_function) &&
         same_text(a.hit_dice, b.hit_dice) &&
         same_text(a.damage_dice, b.damage_dice);
}

bool same_record(const obj_class &a, const obj_class &b) {
  return a.vnum == b.vnum && a.object_flags == b.object_flags &&
         a.wear_flags == b.wear_flags && a.item_type == b.item_type &&
         memcmp(a.values, b.values, sizeof a.values) == 0 &&
         a.weight == b.weight && a.cost == b.cost &&
         a.cost_per_day == b.cost_per_day && same_text(a.names, b.names) &&
         same_text(a.short_description, b.short_description) &&
         same_text(a.long_description, b.long_description) &&
         same_text(a.action_description, b.action_description) &&
         same_applies(a.applies, b.applies) &&
         same_extra_descriptions(a.extra_descriptions, b.extra_descriptions);
}

bool same_record(const room_class &a, const room_class &b) {
  if (a.vnum != b.vnum || a.room_flags != b.room_flags ||
      a.sector_type != b.sector_type || !same_text(a.title, b.title) ||
      !same_text(a.description, b.description))
    return false;
  // Exits are compared by direction: the same exit moved from index 0 to index 2 makes the room
  // differ at both.
  for (int i = 0; i < 6; i++)
    if (!same_exit(a.exits[i], b.exits[i]))
      return false;
  return same_extra_descriptions(a.extra_descriptions, b.extra_descriptions);
}

bool same_record(const help_class &a, const help_class &b) {
  return a.level == b.level && same_text(a.keywords, b.keywords) &&
         same_text(a.text, b.text);
}

bool same_record(const reset_class &a, const reset_class &b) {
  // read_order counts as a field: a reset read third (3) differs from one made in the editor (0)
  // even if all its arguments agree.
  return a.command == b.command && a.if_flag == b.if_flag && a.arg1 == b.arg1 &&
         a.arg2 == b.arg2 && a.arg3 == b.arg3 && a.read_order == b.read_order;
}

bool same_record(const kept_shop_line &a, const kept_shop_line &b) {
  // The shop is held by value, so neither pointer is null and same_shop always goes on to the
  // fields.
  return a.keeper == b.keeper && same_shop(&a.shop, &b.shop) &&
         same_text(a.comment, b.comment);
}

bool same_record(const kept_special_line &a, const kept_special_line &b) {
  return a.vnum == b.vnum && same_text(a.name, b.name) &&
         same_text(a.comment, b.comment);
}
