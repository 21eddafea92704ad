/*
 * Builds the records the walk-through tests stand on, drives a walk from queued keys and composes
 * the transcript it should give. The small helpers create records that land in the global lists,
 * and build_walk_area calls them in an order the expected views depend on. The view texts mirror
 * those records, so a change to a room, mobile, object or reset has to be carried into them.
 * Because the lists are global, clear_records must empty them between tests.
 */
#include "tests/walk/walk_fixture.h"

#include <cstdlib>

#include "walk/walk.h"

namespace {

// The old text is freed before the new one is copied, so text must not point into field, and field
// must be null or hold heap memory.
void set_text(char *&field, const char *text) {
  free(field);
  field = copy_text(text);
}

// The room enters room_list as it is made, and the list owns it; the pointer returned is just for
// setting more fields.
room_class *add_room(int16_t vnum, const char *title, const char *description,
                     uint32_t flags, int16_t sector) {
  room_class *room = new room_class(vnum);
  set_text(room->title, title);
  set_text(room->description, description);
  room->room_flags = flags;
  room->sector_type = sector;
  return room;
}

// The tail is a pointer to the link itself, so an empty list needs no case of its own.
void add_extra(extra_desc *&list, const char *keywords,
               const char *description) {
  extra_desc *extra = new extra_desc;
  set_text(extra->keywords, keywords);
  set_text(extra->description, description);
  // Appended, so that the list order is the order written here.
  extra_desc **tail = &list;
  while (*tail != nullptr)
    tail = &(*tail)->next;
  *tail = extra;
}

// Directions run 0 north, 1 east, 2 south, 3 west, 4 up, 5 down.
void set_exit(room_class *room, int direction, int16_t to_room,
              int16_t door_type, const char *description) {
  room->exits[direction].to_room = to_room;
  room->exits[direction].door_type = door_type;
  set_text(room->exits[direction].description, description);
}

mob_class *add_mobile(int16_t vnum, const char *names, const char *short_desc,
                      const char *long_desc, const char *look_desc) {
  mob_class *mobile = new mob_class(vnum);
  set_text(mobile->names, names);
  set_text(mobile->short_description, short_desc);
  set_text(mobile->long_description, long_desc);
  set_text(mobile->look_description, look_desc);
  return mobile;
}

obj_class *add_object(int16_t vnum, const char *names, const char *short_desc,
                      const char *long_desc) {
  obj_class *object = new obj_class(vnum);
  set_text(object->names, names);
  set_text(object->short_description, short_desc);
  set_text(object->long_description, long_desc);
  return object;
}

// Resets are appended, so the order of the calls is the order in which a room's contents print.
void add_reset(char command, int16_t arg1, int16_t arg2, int16_t arg3) {
  reset_class *reset = append_reset(command);
  reset->arg1 = arg1;
  reset->arg2 = arg2;
  reset->arg3 = arg3;
}

// Deletes the head until the list is empty. This ends only because a record's destructor unlinks
// it and moves the head on; a record type without that would be deleted twice.
template <typename record> void destroy_all(record *&list) {
  while (list != nullptr)
    delete list;
}

} // namespace

// The area's texts are assigned without freeing, so the area must come in without any, and the
// record lists must be empty.
void build_walk_area(area_class &area) {
  area.area_number = 3;
  area.area_string = copy_text("{ 1 50} Tester Walk Fixture");
  area.file_name = copy_text("WALK.ARE");

  // Made in falling vnum order, so the head of room_list is room 300.
  add_room(304, "The Far Room", "Far away.", 0, 1);
  room_class *r303 = add_room(303, "", "", 0, 1);
  set_exit(r303, 4, 300, 0, nullptr);
  // The null title here and the empty one of room 303 both have to print as *No Title*. Flag 4096
  // shows as [PET SHOP] and sector 0 as <inside>.
  add_room(302, nullptr, nullptr, 4096, 0);
  // Sector 99 has no name and prints as <UNKNOWN>.
  room_class *r301 = add_room(301, "A Hall", "A long hall.\n", 0, 99);
  set_exit(r301, 2, 300, 1, nullptr);
  room_class *r300 =
      add_room(300, "The Gate", "A big gate stands here.", 1 | 8, 1);
  set_exit(r300, 0, 301, 1, "A hall lies north.");
  // An exit with a description but destination 0 is left out of the exits line.
  set_exit(r300, 1, 0, 0, "A blank wall.");
  set_exit(r300, 2, 302, 2, nullptr);
  // No room 399 exists, yet west is listed: a destination other than 0 is enough.
  set_exit(r300, 3, 399, 0, nullptr);
  set_exit(r300, 4, 301, 1, nullptr);
  set_exit(r300, 5, 303, 9, "");
  add_extra(r300->extra_descriptions, "sign plaque",
            "The sign reads: welcome.");
  add_extra(r300->extra_descriptions, "gate", nullptr);
  add_extra(r300->extra_descriptions, "Door", "A sturdy door.");

  mob_class *guard = add_mobile(3000, "city guard", "a city guard",
                                "A city guard stands here.", "He looks tough.");
  guard->sex = 1;
  guard->level = 5;
  // The auras begin at 350 either way: -350 gives the guard a Red Aura and the captain's 350 a
  // Blue Aura, while the cat's -349 and the hermit's 349 give none.
  guard->alignment = -350;
  guard->affect_flags = 0x2 | 0x80;
  guard->action_flags = 1 | 2 | 32;
  set_text(guard->special_function, "spec_guard");

  mob_class *captain =
      add_mobile(3001, "captain", "the captain", nullptr, nullptr);
  captain->sex = 2;
  captain->level = 20;
  captain->alignment = 350;
  captain->affect_flags = 0x10000 | 0x100000 | 0x100;
  captain->action_flags = 2;

  mob_class *cat = add_mobile(3002, "cat", "", "", "");
  cat->sex = 0;
  cat->alignment = -349;
  cat->affect_flags = 1 | 4;
  cat->action_flags = 0;
  set_text(cat->special_function, "");

  add_mobile(3003, "wanderer", "a wanderer", "A wanderer walks by.", nullptr);
  mob_class *hermit = add_mobile(3004, "hermit", "an old hermit",
                                 "A hermit sits here.", "Old.");
  hermit->alignment = 349;

  obj_class *plate = add_object(3100, "breastplate plate", "a breastplate",
                                "A breastplate lies here.");
  // Five flags for the five marks before the breastplate's line in view_300.
  plate->object_flags = 0x20 | 0x10 | 0x40 | 0x1 | 0x2;
  plate->item_type = 9;
  add_extra(plate->extra_descriptions, "dent", "A deep dent.");
  add_object(3101, "bread loaf", "a loaf of bread", "")->item_type = 19;
  obj_class *bag =
      add_object(3102, "bag sack", "a leather bag", "A leather bag is here.");
  bag->item_type = 15;
  bag->values[1] = 1 | 4;
  obj_class *box = add_object(3103, "box", nullptr, "A wooden box sits here.");
  box->item_type = 15;
  box->values[1] = 2 | 8;
  // Shares the name "guard" with the city guards, so that one word fits an object and a mobile in
  // the same room.
  obj_class *statue = add_object(3104, "guard statue", "a statue",
                                 "A statue of a guard stands here.");
  statue->item_type = 12;
  add_extra(statue->extra_descriptions, "", "Never shown.");
  add_extra(statue->extra_descriptions, "inscription words", nullptr);
  add_object(3105, "coin gold", "a gold coin", "A gold coin glints.")
      ->object_flags = 0x1;
  add_object(3106, "rock", nullptr, nullptr);

  add_reset('M', 3000, 1, 300);
  add_reset('E', 3100, 1, 5);
  add_reset('E', 3199, 1, 16);
  add_reset('G', 3101, 1, -1);
  add_reset('M', 3001, 1, 300);
  // Matching the third number alone would take this E for something placed in room 300; no coin
  // may appear in view_300.
  add_reset('E', 3105, 1, 300); // a wear location equal to the room's vnum
  add_reset('M', 3000, 1, 300);
  add_reset('G', 3102, 1, -1);
  add_reset('M', 3999, 1, 300);
  add_reset('M', 3002, 1, 301);
  // No room 350 exists, so the wanderer appears in none of the views.
  add_reset('M', 3003, 1, 350);
  add_reset('M', 3000, 1, 302);
  add_reset('M', 3004, 1, 304);

  add_reset('O', 3100, 1, 300);
  add_reset('O', 3102, 1, 300);
  add_reset('O', 3103, 1, 300);
  add_reset('O', 3104, 1, 300);
  add_reset('O', 3198, 1, 300);
  add_reset('O', 3102, 1, 301);
  add_reset('O', 3106, 1, 302);

  add_reset('P', 3105, 1, 3102);
  add_reset('P', 3106, 1, 3102);
  add_reset('P', 3197, 1, 3102);

  add_reset('D', 300, 0, 2);
  add_reset('D', 300, 2, 0);
  add_reset('D', 300, 2, 1); // a second reset of the exit: the first counts
  // State 7 and the door type 9 of this exit both lie outside the usual values. Exit 4 is the
  // opposite case, a door with no reset.
  add_reset('D', 300, 5, 7);
  add_reset('D', 301, 2, 1);
}

// Can be called in the middle of a test to get an area without rooms; TearDown's second call then
// finds the lists empty and does nothing.
void clear_records() {
  destroy_all(mob_list);
  destroy_all(obj_list);
  destroy_all(room_list);
  destroy_all(help_list);
  destroy_all(mob_resets);
  destroy_all(obj_resets);
  destroy_all(put_resets);
  destroy_all(door_resets);
  destroy_all(random_resets);
}

// A null list gives an empty string.
std::string reset_letters(const reset_class *list) {
  std::string letters;
  for (const reset_class *reset = list; reset != nullptr; reset = reset->next)
    letters.push_back(reset->command);
  return letters;
}

int count_rooms() {
  int count = 0;
  for (const room_class *room = room_list; room != nullptr; room = room->next)
    count++;
  return count;
}

// Starts with a line break, so output that ends in one is followed by a blank line.
const char *const prompt = "\n<1000hp 1000ma 1000mv > ";

const char *const view_300 =
    " [300] The Gate [DARK] [INDOORS] <city>\n"
    "[Exits: north south west up down]\n"
    "A big gate stands here.\n"
    "(Invis) (Red Aura) (Magical) (Glowing) (Humming) A breastplate lies "
    "here.\n"
    "A leather bag is here.\n"
    "A wooden box sits here.\n"
    "A statue of a guard stands here.\n"
    "(Object #3198 - Not in Area)\n"
    "(Invis) (Red Aura) (White Aura) A city guard stands here.\n"
    "(Hide) (Translucent) (Pink Aura) (Blue Aura) *No Long Description*\n"
    "(Invis) (Red Aura) (White Aura) A city guard stands here.\n"
    "(Mobile #3999 - Not in Area)\n";

// The description's own line break is kept and another added, hence the blank line; room 300's
// text has none and gets just one.
const char *const view_301 = " [301] A Hall <UNKNOWN>\n"
                             "[Exits: south]\n"
                             "A long hall.\n\n"
                             "A leather bag is here.\n"
                             "*No Long Description*\n";

const char *const view_302 =
    " [302] *No Title* [PET SHOP] <inside>\n"
    "[Exits: none]\n"
    "\n"
    "*No Long Description*\n"
    "(Invis) (Red Aura) (White Aura) A city guard stands here.\n";

const char *const view_303 = " [303] *No Title* <city>\n"
                             "[Exits: up]\n"
                             "\n";

const char *const view_304 = " [304] The Far Room <city>\n"
                             "[Exits: none]\n"
                             "Far away.\n"
                             "A hermit sits here.\n";

// All keys are queued before the walk starts, and the closing quit is what lets walk_through_mode
// return.
std::string walk_lines(area_class &area,
                       const std::vector<std::string> &lines) {
  for (const std::string &line : lines)
    headless_keys(line + "\r");
  headless_keys("quit\r");
  walk_through_mode(area);
  return headless_transcript();
}

// Each output must bring its own final line break. Enter is typed as \r but echoed as \n, and
// nothing follows the echo of quit.
std::string walk_transcript(const std::string &entry,
                            const std::vector<walk_step> &steps) {
  std::string text = entry;
  for (const walk_step &step : steps)
    text += prompt + step.line + "\n" + step.output;
  return text + prompt + "quit\n";
}

void walk_test::SetUp() {
  folder_test::SetUp();
  copy_demo_lists();
  build_walk_area(area);
}

// The records go before the area is closed and the base class takes its turn.
void walk_test::TearDown() {
  clear_records();
  area.close_area();
  folder_test::TearDown();
}

// Only the typed lines are used; the caller compares the result with walk_transcript of the same
// steps.
std::string walk_test::walk(const std::vector<walk_step> &steps) {
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  return walk_lines(area, lines);
}
