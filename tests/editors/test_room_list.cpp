// The room list with its editor: open, create, copy, and the question
// before a delete with what is left behind and what goes with the room.
#include <string>
#include <vector>

#include "editors/delete_question.h"
#include "editors/record_lists.h"
#include "tests/editors/room_reset_checks.h"

namespace {

// Drives the room list and the editor it opens by queued keys, then checks the headless screen,
// the messages and the area's own lists. A test fills the area, queues keys with press and calls
// look, which runs the screen until it waits for a key that is not there. Rooms go in from the
// highest vnum down, and the one added last is on the first row. That row is screen row 8, so with
// 300 and 301 the bar on 301 is at row 9.
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

class room_list_test : public editor_test {
protected:
  void look() {
    leave_waiting([&] { room_list_screen(area); });
  }
  std::vector<int16_t> room_vnums() const {
    std::vector<int16_t> vnums;
    for (const room_class *p = room_list; p != nullptr; p = p->next)
      vnums.push_back(p->vnum);
    return vnums;
  }
};

TEST_F(room_list_test, enter_opens_the_room_editor) {
  add_room(301, "A Hall");
  add_room(300, "The Gate");
  press({down, enter});
  look();
  EXPECT_EQ(headless_text_at(1, 2, 9), "Vnum: 301");
  EXPECT_EQ(headless_text_at(1, 4, 21), "1. Room Title: A Hall");

  // What the editor changed shows in the list at once.
  fresh_screen();
  // X goes in front of the old title; the first Esc ends the title entry and keeps it, the second
  // leaves the editor for the list.
  press({down, enter, '1', 'X', esc, esc});
  look();
  EXPECT_EQ(headless_text_at(23, 9, 13), "#301: XA Hall");
  EXPECT_EQ(bar_row(23, 8, 18), 9);
}

TEST_F(room_list_test, c_makes_a_room_of_the_area) {
  add_room(301, "A Hall");
  add_room(300, "The Gate");
  press({'C'});
  look();
  EXPECT_EQ(headless_text_at(1, 2, 9), "Vnum: 302");
  expect_value(17, 13, 36, "City");
  // The first part has already made 302, so the area is emptied and numbered again; the second 'C'
  // must find only 300 and 301.
  area.close_area();
  area.area_number = 3;
  fresh_screen();
  add_room(301, "A Hall");
  add_room(300, "The Gate");
  press({'c', esc});
  look();
  EXPECT_EQ(room_vnums(), (std::vector<int16_t>{300, 301, 302}));
  EXPECT_EQ(headless_text_at(23, 10, 6), "#302: ");
  EXPECT_EQ(bar_row(23, 8, 18), 10);
  EXPECT_TRUE(messages().empty());
}

TEST_F(room_list_test, bang_copies_the_room_without_its_exits) {
  // 305 leaves a gap: the copy takes 301 and stands right after its source, not 306 at the end.
  add_room(305, "Far");
  room_class *gate = add_room(300, "The Gate");
  gate->exits[0].to_room = 305;
  gate->room_flags = 8;
  append_extra(gate->extra_descriptions, "sign", "Welcome.");
  press({enter, '!'});
  look();
  EXPECT_EQ(room_vnums(), (std::vector<int16_t>{300, 301, 305}));
  room_class *copy = find_room(301);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->title, "The Gate");
  EXPECT_EQ(copy->room_flags, 8u);
  ASSERT_NE(copy->extra_descriptions, nullptr);
  EXPECT_STREQ(copy->extra_descriptions->keywords, "sign");
  EXPECT_EQ(copy->exits[0].to_room, 0);
  EXPECT_EQ(gate->exits[0].to_room, 305);
  EXPECT_EQ(bar_row(23, 8, 18), 8); // the row copied from
}

TEST_F(room_list_test, delete_asks_and_takes_the_rooms_own_resets) {
  struct {
    int answer;
    bool deleted;
  } cases[] = {{'Y', true}, {'y', true}, {'N', false}, {esc, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answer);
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    add_room(302, "Yard");
    room_class *hall = add_room(301, "A Hall");
    room_class *gate = add_room(300, "The Gate");
    // These two exits, the M reset and the O reset into 301 are the 4 references of the question.
    // The hall's own exit, its D and R resets and the 301 in the G and P resets are not counted.
    gate->exits[0].to_room = 301;
    gate->exits[4].to_room = 301;
    hall->exits[2].to_room = 300;
    hall->exits[3].to_room = 301; // its own way back goes with it
    add_reset('M', 3000, 301);
    add_reset('G', 3100, 301); // a wear slot, not a room
    add_reset('O', 3100, 301);
    add_reset('O', 3100, 300);
    add_reset('P', 301, 301); // objects, not rooms
    add_reset('D', 301, 1)->arg2 = 2;
    add_reset('D', 300, 1);
    add_reset('R', 301, -1);
    add_reset('R', 302, -1);
    // The window lists the references; after Y the second question is
    // answered N, so they stay.
    if (c.deleted)
      press({down, enter, '*', c.answer, 'n'});
    else
      press({down, enter, '*', c.answer});
    look();
    // The window that lists the references records no message, so N or Esc there leaves none.
    EXPECT_EQ(messages(),
              c.deleted ? std::vector<std::string>{"\n   Remove the 4 "
                                                   "References\n   in This "
                                                   "Area(Y/N)?"}
                        : std::vector<std::string>{});
    EXPECT_EQ(find_room(301) == nullptr, c.deleted);
    // With 301 gone from row 9 the bar moves up to 300, not to 302, which now has that row.
    EXPECT_EQ(bar_row(23, 8, 18), c.deleted ? 8 : 9);
    EXPECT_EQ(reset_list_text(mob_resets), "M3000,1,301 G3100,1,301");
    EXPECT_EQ(count_resets(obj_resets), 2);
    EXPECT_EQ(count_resets(put_resets), 1);
    EXPECT_EQ(reset_list_text(door_resets),
              c.deleted ? "D300,1,1" : "D301,2,1 D300,1,1");
    EXPECT_EQ(reset_list_text(random_resets),
              c.deleted ? "R302,1,-1" : "R301,1,-1 R302,1,-1");
    EXPECT_EQ(gate->exits[0].to_room, 301); // exits into it stay
  }
}

TEST_F(room_list_test, a_room_nothing_names_is_asked_for_plainly) {
  add_room(301, "A Hall");
  room_class *gate = add_room(300, "The Gate");
  // An exit from the room into itself is no reference, so the plain question comes.
  gate->exits[0].to_room = 300;
  press({'*'}); // nothing: the list has no such key
  // N leads back to the list, so Enter must open the room again before the second '*'.
  press({enter, '*', 'n', enter, '*', 'y'});
  look();
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"\n      Delete Room #300(Y/N)?",
                                      "\n      Delete Room #300(Y/N)?"}));
  EXPECT_EQ(room_vnums(), (std::vector<int16_t>{301}));
}

TEST_F(room_list_test, a_twin_vnum_keeps_the_resets) {
  add_room(301, "second");
  add_room(301, "first");
  add_reset('D', 301, 1);
  add_reset('R', 301, -1);
  press({enter, '*', 'Y'});
  look();
  // The room on the first row, added last, is the one deleted. D and R name a vnum, and the twin
  // still has it, so they must stay.
  ASSERT_NE(find_room(301), nullptr);
  EXPECT_STREQ(find_room(301)->title, "second");
  EXPECT_EQ(count_resets(door_resets), 1);
  EXPECT_EQ(count_resets(random_resets), 1);
}

} // namespace
