// The exit editor: its window, the direction's name on the frame, the
// values, the door reset cycle, and what closing the window tidies: blank
// texts, and door resets on exits the game would not take for doors.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "console/files.h"
#include "editors/exit_editor.h"
#include "tests/editors/room_reset_checks.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// Tests set up rooms, objects and door resets, run the editor on scripted keys, then check the
// headless screen, the room's exit and the door_resets list. edit() closes the window, so what
// closing tidies has been done when it returns; show() stops with the window still open, so the
// screen and the untidied list can be checked.
class exit_editor_test : public editor_test {
protected:
  // Runs the editor with the keys and Esc after them.
  void edit(room_class &room, int16_t direction, std::vector<int> keys) {
    // This Esc is meant for the exit window itself, so the keys given must already have left every
    // picker, text field and message box. An editor that closes too early leaves keys over and
    // fails the count below.
    keys.push_back(esc);
    press(keys);
    exit_editor(room, direction);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // Takes no keys of its own: the caller presses them first. No Esc may be left for the window, or
  // it would close before the screen is checked.
  void show(room_class &room, int16_t direction) {
    leave_waiting([&] { exit_editor(room, direction); });
  }
  // The text goes through a real file and the area reader. Callers that read a second time close
  // the area first. A failed ASSERT here only leaves this helper, not the test that called it.
  void read_area(const std::string &text) {
    write_file("test.are", text);
    FILE *stream = file_open_read("test.are");
    ASSERT_NE(stream, nullptr);
    read_area_file(area, stream);
    fclose(stream);
  }
};

// Each value starts one blank after its label, and labels start at column 18. "1. To Room:" is 11
// characters long and fills columns 18 to 28, so its value starts at 30; "3. Door Keywords:" has
// 17, which gives 36. A changed label moves its column here.
void expect_values(const std::string &to_room, const std::string &door_type,
                   const std::string &keywords, const std::string &reset,
                   const std::string &key) {
  expect_value(30, 10, 63, to_room);
  expect_value(32, 11, 63, door_type);
  expect_value(36, 12, 63, keywords);
  expect_value(33, 13, 63, reset);
  expect_value(26, 14, 63, key);
}

TEST_F(exit_editor_test, a_window_of_six_fields_in_green) {
  room_class *room = add_room(300, "The Gate");
  show(*room, 0);
  EXPECT_TRUE(window_corners(16, 8, 65, 17, 2));
  const char *labels[] = {
      "~1~. To Room:",    "~2~. Door Type:", "~3~. Door Keywords:",
      "~4~. Door Reset:", "~5~. Key:",       "~6~. Direction Description"};
  // Field i stands on row 10 + i, so the six fill rows 10 to 15. The tildes only mark the part in
  // the second colour and take up no column.
  for (int i = 0; i < 6; i++)
    expect_marked(18, 10 + i, labels[i], '2', 'a');
  expect_values("(None)", "No Door", "", "Don't Set", "(None)");
  // Values end at column 63; the window's own blank follows.
  EXPECT_EQ(attribute_at(64, 10), 2);
  EXPECT_EQ(character_at(65, 10), 186);
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(exit_editor_test, the_direction_name_is_centred_on_the_frame) {
  struct {
    int16_t direction;
    const char *name;
    // The window covers columns 16 to 65, 50 in all, so the name starts at 16 + (50 - n) / 2. EAST
    // gives 16 + 23 = 39; NORTH gives 16 + 22 = 38, the odd column being left over on the right.
    int left;
  } cases[] = {{0, "NORTH", 38}, {1, "EAST", 39}, {2, "SOUTH", 38},
               {3, "WEST", 39},  {4, "UP", 40},   {5, "DOWN", 39}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    fresh_screen();
    room_class *room = add_room(300, "The Gate");
    show(*room, c.direction);
    int n = static_cast<int>(std::string(c.name).size());
    EXPECT_EQ(headless_text_at(c.left, 8, n), c.name);
    EXPECT_EQ(colours_at(c.left, 8, n), std::string(n, 'e'));
    // The frame's line runs right up to the name on both sides, with no blank between, and goes on
    // in the frame's own colour after it.
    EXPECT_EQ(character_at(c.left - 1, 8), 205);
    EXPECT_EQ(character_at(c.left + n, 8), 205);
    EXPECT_EQ(attribute_at(c.left + n, 8), 2);
    delete room;
  }
}

TEST_F(exit_editor_test, values_of_an_exit_with_a_door) {
  add_object(3100, "a brass key");
  add_room(301, "A Hall");
  room_class *room = add_room(300, "The Gate");
  exit_entry &exit = room->exits[2];
  exit.to_room = 301;
  exit.door_type = 2;
  exit.key = 3100;
  replace_text(exit.keywords, "oak door");
  struct {
    int16_t state;
    // A reset with a state outside 0 to 2 shows an empty value, not "Don't Set", which is kept for
    // an exit that has no reset at all.
    const char *shown;
  } states[] = {{0, "Open"}, {1, "Closed"}, {2, "Locked"}, {5, ""}, {-1, ""}};
  for (const auto &s : states) {
    SCOPED_TRACE(s.state);
    fresh_screen();
    // add_reset is given the room and the state; the direction goes into arg2 afterwards.
    add_reset('D', 300, s.state)->arg2 = 2;
    show(*room, 2);
    expect_values("#301: A Hall", "Pickproof Door", "oak door", s.shown,
                  "#3100: a brass key");
    // The reset has to go before the next state is tried, or the list would hold two for the same
    // exit. After the last pass none is left to disturb the checks below.
    delete door_resets;
  }
  // A reset of another direction or room is not this exit's.
  fresh_screen();
  add_reset('D', 300, 1)->arg2 = 0;
  add_reset('D', 301, 1)->arg2 = 2;
  // No room or object 999 exists. The row still gives the number, so a dangling reference can be
  // told from an exit that has none.
  exit.to_room = 999;
  exit.door_type = 7;
  exit.key = 999;
  show(*room, 2);
  expect_values("#999: (Unknown)", "(Unknown)", "oak door", "Don't Set",
                "#999: (Unknown)");
}

TEST_F(exit_editor_test, four_cycles_the_door_reset) {
  add_room(301, "A Hall");
  room_class *room = add_room(300, "The Gate");
  room->exits[2].to_room = 301;
  room->exits[2].door_type = 1;
  add_reset('D', 301, 0); // another room's, before it
  const char *shown[] = {"Open", "Closed", "Locked", "Don't Set"};
  // Each entry reads room, direction, state. The reset of room 301 was given no direction and
  // shows the 1 that add_reset puts there.
  const char *list[] = {"D301,1,0 D300,2,0", "D301,1,0 D300,2,1",
                        "D301,1,0 D300,2,2", "D301,1,0"};
  // Every pass starts without a reset for this exit. The first press appends one with state 0, the
  // second and third raise it to 1 and 2, and the fourth deletes it. Room 301's reset must come
  // through unchanged.
  for (int presses = 1; presses <= 4; presses++) {
    SCOPED_TRACE(presses);
    fresh_screen();
    press(std::vector<int>(static_cast<size_t>(presses), '4'));
    show(*room, 2);
    expect_value(33, 13, 63, shown[presses - 1]);
    EXPECT_EQ(reset_list_text(door_resets), list[presses - 1]);
    // next is read again after each delete, so this relies on a deleted reset taking itself off
    // the list. Room 301's reset, at the head, stays for the next pass.
    while (door_resets->next != nullptr)
      delete door_resets->next;
  }
  // Left locked, the reset stays.
  fresh_screen();
  edit(*room, 2, {'4', '4', '4'});
  EXPECT_EQ(reset_list_text(door_resets), "D301,1,0 D300,2,2");
  EXPECT_TRUE(messages().empty());
}

TEST_F(exit_editor_test, two_door_resets_read_from_a_file) {
  // Room 300 has a door north and a door east. The two resets of the north door stand around the
  // east one, so the editor has to find them by direction, not by place in the list.
  const std::string file = "#ROOMS\n"
                           "#300\nThe Gate~\n~\n0 0 1\n"
                           "D0\n~\ngate~\n1 0 301\n"
                           "D1\n~\n~\n1 0 301\n"
                           "S\n"
                           "#301\nA Hall~\n~\n0 0 1\nS\n"
                           "#0\n"
                           "#RESETS\n"
                           "D 0 300 0 1\n"
                           "D 0 300 1 2\n"
                           "D 0 300 0 2\n"
                           "S\n"
                           "#$\n";
  read_area(file);
  ASSERT_EQ(reset_list_text(door_resets), "D300,0,1 D300,1,2 D300,0,2");
  room_class *room = find_room(300);
  // One press raises the first north reset from 1 to 2. The second press deletes it, and the third
  // deletes the other, which was already at 2. The fourth finds none and appends a new one with
  // state 0.
  struct {
    int presses;
    const char *shown;
    const char *left;
  } steps[] = {
      {0, "Closed", "D300,0,1 D300,1,2 D300,0,2"},
      {1, "Locked", "D300,0,2 D300,1,2 D300,0,2"},
      // The first one gone, the second is the exit's door reset.
      {2, "Locked", "D300,1,2 D300,0,2"},
      {3, "Don't Set", "D300,1,2"},
      {4, "Open", "D300,1,2 D300,0,0"},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.presses);
    area.close_area();
    read_area(file);
    // The room found before belonged to the area just closed, so it must be looked up again.
    room = find_room(300);
    fresh_screen();
    press(std::vector<int>(static_cast<size_t>(step.presses), '4'));
    show(*room, 0);
    expect_value(33, 13, 63, step.shown);
    EXPECT_EQ(reset_list_text(door_resets), step.left);
  }
  // A door the game knows keeps both when the window closes.
  area.close_area();
  read_area(file);
  fresh_screen();
  edit(*find_room(300), 0, {});
  EXPECT_EQ(reset_list_text(door_resets), "D300,0,1 D300,1,2 D300,0,2");
}

TEST_F(exit_editor_test, door_type_none_deletes_the_door_reset) {
  room_class *room = add_room(300, "The Gate");
  room->exits[0].to_room = 301;
  room->exits[0].door_type = 1;
  add_reset('D', 300, 1)->arg2 = 0;
  add_reset('D', 300, 2)->arg2 = 0; // read from a file: a second one
  // The picker starts on "Door"; Up is "No Door".
  press({'2', up, enter});
  show(*room, 0);
  expect_value(32, 11, 63, "No Door");
  // The first is gone at once; the row shows the second until the window
  // closes.
  EXPECT_EQ(reset_list_text(door_resets), "D300,0,2");
  expect_value(33, 13, 63, "Locked");

  // Closing the window on an exit without a door leaves no door reset.
  fresh_screen();
  // The D300,0,2 left from above is still in the list, so two resets name the exit now. Closing
  // has to delete both, not just the first match, for the list to end empty.
  add_reset('D', 300, 1)->arg2 = 0;
  edit(*room, 0, {});
  EXPECT_EQ(door_resets, nullptr);

  // Another door type keeps it.
  fresh_screen();
  // The picker above stored 0. Without a door type here, closing would delete the reset even if
  // the picker had worked. From 1, one Down reaches 2.
  room->exits[0].door_type = 1;
  add_reset('D', 300, 1)->arg2 = 0;
  edit(*room, 0, {'2', down, enter});
  EXPECT_EQ(room->exits[0].door_type, 2);
  EXPECT_EQ(reset_list_text(door_resets), "D300,0,1");
}

TEST_F(exit_editor_test,
       no_door_reset_stays_on_an_exit_the_game_takes_for_none) {
  // A reset is kept when two things hold: the door type is 1 or 2, and the exit has a destination
  // or a description with text. Type 9 loses its resets although it has both; type 1 with room -1
  // keeps them through "A painted door." alone.
  struct {
    int16_t door_type;
    int16_t to_room;
    const char *description;
    bool kept;
  } cases[] = {
      {1, 301, nullptr, true},
      {2, 301, nullptr, true},
      {3, 301, nullptr, false},
      {0, 301, nullptr, false},
      {-1, 301, nullptr, false},
      {9, 301, "A door.", false},
      // Not written without destination and description.
      {1, 0, nullptr, false},
      {1, -1, " \t\n", false}, // blanks are no description
      {1, -1, "A painted door.", true},
      {2, 0, "", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.door_type) + " " + std::to_string(c.to_room));
    area.close_area();
    fresh_screen();
    room_class *room = add_room(300, "The Gate");
    room->exits[3].door_type = c.door_type;
    room->exits[3].to_room = c.to_room;
    replace_text(room->exits[3].description, c.description);
    // The first and third resets name this exit, the others differ in direction or room. Deleting
    // must go on past the first match and leave the rest in their order.
    add_reset('D', 300, 1)->arg2 = 3;
    add_reset('D', 300, 2)->arg2 = 2; // another direction
    add_reset('D', 300, 2)->arg2 = 3;
    add_reset('D', 301, 2)->arg2 = 3; // another room
    // No key but the closing Esc is sent: the resets are tidied even when nothing was edited.
    edit(*room, 3, {});
    EXPECT_EQ(reset_list_text(door_resets),
              c.kept ? "D300,3,1 D300,2,2 D300,3,2 D301,3,2"
                     : "D300,2,2 D301,3,2");
  }
}

TEST_F(exit_editor_test, four_without_a_door_says_so) {
  // A negative door type counts as no door, just as 0 does.
  for (int16_t door_type : {0, -3}) {
    fresh_screen();
    room_class *room = add_room(300, "The Gate");
    room->exits[1].to_room = 301;
    room->exits[1].door_type = door_type;
    // The blank answers the message box. Without it the box would take the Esc meant for the
    // window.
    edit(*room, 1, {'4', ' '});
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "\n  No Door, cannot create Door Reset."});
    EXPECT_EQ(door_resets, nullptr);
    delete room;
  }
}

TEST_F(exit_editor_test, keywords_and_description_without_text_are_absent) {
  // The same text is typed into both fields. The keywords row stops at 27 characters, while the
  // description keeps all 30.
  struct {
    std::string typed;
    const char *kept; // null: absent
  } cases[] = {
      {"   ", nullptr},
      {"oak door", "oak door"},
      {"", nullptr},
      {std::string(30, 'k'), "kkkkkkkkkkkkkkkkkkkkkkkkkkk"}, // 27
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    area.close_area();
    fresh_screen();
    room_class *room = add_room(300, "The Gate");
    room->exits[0].to_room = 301;
    std::vector<int> keys = {'3'};
    for (char ch : c.typed)
      keys.push_back(ch);
    // Enter ends the keywords and '6' opens the description. The Esc pushed after the text leaves
    // the description, and the one from edit() closes the window.
    keys.insert(keys.end(), {enter, '6'});
    for (char ch : c.typed)
      keys.push_back(ch);
    keys.push_back(esc);
    edit(*room, 0, keys);
    const exit_entry &exit = room->exits[0];
    if (c.kept == nullptr) {
      EXPECT_EQ(exit.keywords, nullptr);
      EXPECT_EQ(exit.description, nullptr);
    } else {
      EXPECT_STREQ(exit.keywords, c.kept);
      EXPECT_STREQ(exit.description, c.typed.c_str());
    }
  }
}

TEST_F(exit_editor_test, keywords_are_typed_in_their_row) {
  room_class *room = add_room(300, "The Gate");
  replace_text(room->exits[0].keywords, "door");
  press({'3', 'x'});
  show(*room, 0);
  // The cursor starts before the old text, so the x is inserted in front of "door" and the cursor
  // moves from column 36 to 37.
  EXPECT_EQ(headless_text_at(36, 12, 6), "xdoor ");
  EXPECT_TRUE(console_cursor_visible());
  EXPECT_EQ(console_cursor_column(), 37);
  EXPECT_EQ(console_cursor_row(), 12);
  // The field took the old text over, and the script ended inside it.
  room->exits[0].keywords = nullptr;

  fresh_screen();
  press({'6'});
  show(*room, 0);
  EXPECT_EQ(headless_text_at(2, 8, 28), " Editting Exit Description..");
}

TEST_F(exit_editor_test, pickers_with_none) {
  add_object(3101, "a lamp");
  add_object(3100, "a brass key");
  add_room(301, "A Hall");
  room_class *room = add_room(300, "The Gate");
  room_class *hall = find_room(301);
  // Rooms: (None), 300, 301. Objects: (None), 3100, 3101.
  // N to the way back.
  press({'1', down, down, enter, '5', down, down, enter, esc, 'n'});
  // Called directly because the question about the way back comes after the Esc that closes the
  // window, and edit() would put its Esc behind the answer.
  exit_editor(*room, 4);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(room->exits[4].to_room, 301);
  EXPECT_EQ(room->exits[4].key, 3101);
  // An exit never edited holds 0, while "(None)" in the picker stores -1; the window shows
  // "(None)" for both.
  for (const exit_entry &exit : hall->exits)
    EXPECT_EQ(exit.to_room, 0); // one way only
  // Esc in a picker keeps the value; "(None)" stores -1.
  fresh_screen();
  // The destination stays 301, so no question about the way back may follow: the Esc from edit()
  // is the last key.
  edit(*room, 4, {'1', down, esc, '5', esc});
  EXPECT_EQ(room->exits[4].to_room, 301);
  EXPECT_EQ(room->exits[4].key, 3101);
  fresh_screen();
  // A picker opens on the current value. Two Ups from 301 pass 300 and reach "(None)"; the key
  // goes from 3101 past 3100 in the same way.
  press({'1', up, up, enter, '5', up, up, enter});
  show(*room, 4);
  EXPECT_EQ(room->exits[4].to_room, -1);
  EXPECT_EQ(room->exits[4].key, -1);
  expect_value(30, 10, 63, "(None)");
  expect_value(26, 14, 63, "(None)");
}

TEST_F(exit_editor_test, closing_gives_back_the_screen) {
  room_class *room = add_room(300, "The Gate");
  // On a blank screen, a window that only erased itself would pass unnoticed. The pattern shows
  // whether the covered cells really come back.
  paint_pattern();
  std::string before = screen_cells();
  edit(*room, 5, {'3', 'a', enter, '4', ' '}); // a message box too
  EXPECT_EQ(screen_cells(), before);
}

} // namespace
