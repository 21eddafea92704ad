// New records and area numbers beside the other files of area.lst, and
// the way back that the exit editor offers.
#include <cstdlib>
#include <string>
#include <vector>

#include "area/world.h"
#include "editors/area_header.h"
#include "editors/exit_editor.h"
#include "editors/record_lists.h"
#include "tests/editors/editor_fixture.h"
#include "walk/commands.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

const char *const way_back = "\n   Make the Way Back\n   too(Y/N)?";

// The fixture world: city.are (hundred 30), harbour.are (open, no records
// here), forest.are (hundred 50).
class world_numbers_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
    read_world("harbour.are");
    // The list counts the open file too. With a file short, the collisions that the tests rely on
    // would not happen.
    ASSERT_EQ(world.files.size(), 3u);
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
  int times(const char *message) const {
    int count = 0;
    for (const std::string &seen : messages())
      if (seen == message)
        count++;
    return count;
  }
};

TEST_F(world_numbers_test, the_header_asks_for_a_hundred_another_file_uses) {
  struct {
    std::vector<int> keys;
    const char *question; // null: none
    int16_t number;
  } cases[] = {
      {{'2', '3', '0', enter, 'n'},
       "\n   Area 30 is Used by\n   city.are. Use Anyway(Y/N)?",
       41},
      {{'2', '3', '0', enter, 'y'},
       "\n   Area 30 is Used by\n   city.are. Use Anyway(Y/N)?",
       30},
      {{'2', '5', '0', enter, 'x'},
       "\n   Area 50 is Used by\n   forest.are. Use Anyway(Y/N)?",
       41},
      // The window stays for another number.
      {{'2', '3', '0', enter, 'n', '2', '4', '3', enter},
       "\n   Area 30 is Used by\n   city.are. Use Anyway(Y/N)?",
       43},
      {{'2', '4', '2', enter}, nullptr, 42}, // the open area's own
      {{'1', 'x', enter}, nullptr, 30},      // no new number, no question
  };
  for (const auto &c : cases) {
    fresh_screen();
    area.area_number = c.keys[0] == '1' ? 30 : 41;
    std::vector<int> keys = c.keys;
    keys.push_back(esc);
    press(keys);
    area_header_window(area);
    EXPECT_EQ(headless_keys_left(), 0);
    // A refused number keeps the one the area had: the area stays open.
    EXPECT_EQ(area.area_number, c.number);
    EXPECT_TRUE(area.is_open());
    if (c.question != nullptr) {
      EXPECT_EQ(messages(), std::vector<std::string>{c.question});
    } else {
      EXPECT_TRUE(messages().empty());
    }
  }
}

// The first vnum free both in the open area and in the other files is taken, counted from the
// start of the hundred. With mobiles 3000 to 3009 here and 3010 in the city, that is 3011. With
// rooms 4900 to 4999 all used, the search passes the whole hundred 50 and takes 5100.
TEST_F(world_numbers_test, c_takes_a_vnum_no_file_uses) {
  struct {
    void (*screen)(area_class &);
    char kind;
    int first, last; // the open area's records of the kind
    int16_t area_number, created;
  } cases[] = {
      {mobile_list_screen, 'm', 3000, 3009, 30, 3011}, // the baker is 3010
      {object_list_screen, 'o', 3010, 3019, 30, 3000},
      {object_list_screen, 'o', 3000, 3019, 30, 3021}, // the key is 3020
      {room_list_screen, 'r', 3000, 3000, 30, 3003},
      // Full, and hundred 50 is the forest's.
      {room_list_screen, 'r', 4900, 4999, 49, 5100},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.created);
    area.close_area();
    area.area_number = c.area_number;
    fresh_screen();
    for (int vnum = c.first; vnum <= c.last; vnum++) {
      int16_t v = static_cast<int16_t>(vnum);
      if (c.kind == 'm')
        add_mobile(v, "old");
      else if (c.kind == 'o')
        add_object(v, "old");
      else
        add_room(v, "old");
    }
    press({'C'});
    leave_waiting([&] { c.screen(area); });
    // A new record goes to the head of its list. No expected vnum lies in the range filled above,
    // so an old record at the head fails the check.
    int16_t head = c.kind == 'm'   ? mob_list->vnum
                   : c.kind == 'o' ? obj_list->vnum
                                   : room_list->vnum;
    EXPECT_EQ(head, c.created);
  }
}

TEST_F(world_numbers_test, a_walk_room_takes_a_vnum_no_file_uses) {
  // 30 is the city's hundred, so the rooms made here run into its vnums.
  area.area_number = 30;
  room_class *room = make_walk_room(area);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->vnum, 3000);
  room = make_walk_room(area);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->vnum, 3003); // city.are has 3001 and 3002
}

TEST_F(world_numbers_test, esc_offers_the_way_back) {
  struct {
    const char *what;
    int16_t before;             // the exit's destination before
    void (*hall)(room_class &); // the state of the hall's south exit
    std::vector<int> keys;      // Esc and any answer after them
    // asked is whether the question came up, made whether the hall's exit was written; answering n
    // gives the first without the second.
    bool asked, made;
  } cases[] = {
      {"yes",
       0,
       [](room_class &) {},
       {'1', down, down, enter, esc, 'y'},
       true,
       true},
      {"no",
       0,
       [](room_class &) {},
       {'1', down, down, enter, esc, 'n'},
       true,
       false},
      {"the destination was there before",
       301,
       [](room_class &) {},
       {esc},
       false,
       false},
      {"no destination now", 0, [](room_class &) {}, {esc}, false, false},
      {"the way back leads elsewhere",
       0,
       [](room_class &hall) { hall.exits[2].to_room = 305; },
       {'1', down, down, enter, esc},
       false,
       false},
      {"the way back has a door",
       0,
       [](room_class &hall) { hall.exits[2].door_type = 2; },
       {'1', down, down, enter, esc},
       false,
       false},
      {"the way back has a description",
       0,
       [](room_class &hall) {
         // A description alone, with no destination and no door, is enough for the way back to
         // count as in use.
         hall.exits[2].description = copy_text("A wall.");
       },
       {'1', down, down, enter, esc},
       false,
       false},
      {"a blank description is none",
       0,
       [](room_class &hall) { hall.exits[2].description = copy_text("  "); },
       {'1', down, down, enter, esc, 'y'},
       true,
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    area.close_area();
    fresh_screen();
    room_class *hall = add_room(301, "A Hall");
    room_class *gate = add_room(300, "The Gate"); // the picker: 300, 301
    c.hall(*hall);
    exit_entry &north = gate->exits[0];
    north.to_room = c.before;
    // Door, key and keywords get values of their own so that a copied exit can be told from an
    // untouched one.
    north.door_type = 1;
    north.key = 3020;
    north.keywords = copy_text("gate");
    reset_class *state = add_reset('D', 300, 2);
    // arg2 is the number of the exit, 0 for north. This is the door state that the way back must
    // repeat for exit 2 of the hall.
    state->arg2 = 0;
    press(c.keys);
    exit_editor(*gate, 0);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(times(way_back), c.asked ? 1 : 0);
    const exit_entry &south = hall->exits[2];
    if (c.made) {
      EXPECT_EQ(south.to_room, 300);
      EXPECT_EQ(south.door_type, 1);
      EXPECT_EQ(south.key, 3020);
      ASSERT_NE(south.keywords, nullptr);
      EXPECT_STREQ(south.keywords, "gate");
      // The addresses must differ: each exit needs its own string, or freeing one would leave the
      // other dangling.
      EXPECT_NE(south.keywords, north.keywords);
      reset_class *locked = door_reset_of(301, 2);
      ASSERT_NE(locked, nullptr);
      EXPECT_EQ(locked->arg3, 2);
    } else {
      // Compared with 300 and not with 0, since one case has the exit leading to 305.
      EXPECT_NE(south.to_room, 300);
      EXPECT_EQ(door_reset_of(301, 2), nullptr);
    }
    EXPECT_EQ(hall->exits[0].to_room, 0); // only the opposite exit
  }
}

TEST_F(world_numbers_test, the_way_back_copies_no_door_reset_it_lacks) {
  room_class *hall = add_room(301, "A Hall");
  room_class *gate = add_room(300, "The Gate");
  // The destination is all that is set on the gate's exit here, so the exit back gets no door type
  // and no keywords, and no reset is made up for either room.
  press({'1', down, down, enter, esc, 'y'});
  exit_editor(*gate, 0);
  EXPECT_EQ(hall->exits[2].to_room, 300);
  EXPECT_EQ(hall->exits[2].door_type, 0);
  EXPECT_EQ(hall->exits[2].keywords, nullptr);
  EXPECT_EQ(door_resets, nullptr);
}

} // namespace
