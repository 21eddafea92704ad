// The room editor: its screen by cells and colours, the description and
// exit rows, the extra description keywords, every key, and the copy rule.
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/room_editor.h"
#include "tests/editors/room_reset_checks.h"
#include "ui/s_menu.h"

namespace {

// Runs the room editor on rooms built in memory and checks its screen cell by cell, the values its
// keys change and the result it returns. Keys are queued first. Then the editor either runs until
// it is left, or stops waiting for a key so that its screen can be read. Several tests do both on
// the same room, with fresh_screen in between. The last test calls copy_room directly, without a
// screen.
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

class room_editor_test : public editor_test {
protected:
  // Runs the editor with the keys and Esc after them; gives its result.
  int16_t edit(room_class &room, std::vector<int> keys) {
    // The list is a copy, so the caller's keys stay as they are. Keys that leave the editor
    // themselves do not belong here: the added Esc would remain unread and fail the count.
    keys.push_back(esc);
    press(keys);
    int16_t result = room_editor(room);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
  // The editor is left waiting for a key, with the windows opened by earlier keys still on the
  // screen.
  void show(room_class &room) {
    leave_waiting([&] { room_editor(room); });
  }
};

TEST_F(room_editor_test, a_new_room_shows_labels_and_defaults) {
  room_class *room = new room_class(302);
  show(*room);
  expect_label(50, 1, 80, "'~!' to Copy, '~*' to Delete");
  expect_label(1, 2, 5, "Vnum:");
  expect_label(1, 4, 15, "~1~. Room Title:");
  expect_label(1, 6, 22, "~2~. Room Description:");
  expect_label(1, 13, 16, "~3~. Sector Type:");
  expect_label(38, 13, 45, "~4~. Flags");
  expect_label(56, 13, 76, "~5~. Extra Descriptions");
  expect_label(1, 15, 6, "Exits:");
  const char *exit_labels[] = {"~N~. North ->", "~E~.  East ->",
                               "~S~. South ->", "~W~.  West ->",
                               "~U~.    Up ->", "~D~.  Down ->"};
  // The index of an exit is also its row: north is 0 on row 16 and down is 5 on row 21.
  for (int d = 0; d < 6; d++) {
    expect_label(1, 16 + d, 11, exit_labels[d]);
    expect_value(13, 16 + d, 54, "(None)");
  }
  expect_value(7, 2, 13, "302");
  expect_value(16, 4, 80, "");
  for (int row = 7; row <= 11; row++)
    expect_value(1, row, 80, "");
  // A new room starts with a valid sector, City, and not with an empty field.
  expect_value(17, 13, 36, "City");
  for (int row = 14; row <= 25; row++)
    expect_value(56, row, 80, "");
  for (int row : {3, 5, 12})
    EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(room_editor_test, the_description_flows_over_five_rows) {
  room_class *room = new room_class(300);
  std::string hundred(100, 'x');
  // This marks the 81st character, which has to be the first one on the second row.
  hundred[80] = 'Y';
  replace_text(room->description,
               (hundred + "\ntwo\nthree\nfour\nfive\nsix\nseven").c_str());
  replace_text(room->title, std::string(70, 't').c_str());
  show(*room);
  // A line of 100 fills one row and 20 of the next; what does not fit
  // into rows 7 to 11 is not shown.
  EXPECT_EQ(headless_row_text(7), hundred.substr(0, 80));
  expect_value(1, 8, 80, hundred.substr(80));
  expect_value(1, 9, 80, "two");
  expect_value(1, 11, 80, "four");
  EXPECT_EQ(headless_text_at(1, 13, 15), "3. Sector Type:");
  // The title field has 65 columns, 16 to 80, so five of the 70 characters are cut.
  EXPECT_EQ(headless_text_at(16, 4, 65), std::string(65, 't'));
}

// A positive destination is looked up for its title, and "(Unknown)" stands for a vnum without a
// room. Zero or a negative number leads nowhere, but the exit still counts as present when it has
// a description.
TEST_F(room_editor_test, exit_summaries_name_where_each_exit_leads) {
  add_room(302, nullptr);
  add_room(301, "A Hall");
  add_room(303, std::string(60, 'h').c_str());
  room_class *room = new room_class(300);
  struct {
    int16_t to_room;
    const char *description;
    std::string shown;
  } cases[] = {
      {301, nullptr, "#301: A Hall"},
      {999, nullptr, "#999: (Unknown)"},
      {0, "A blank wall.", "(Nowhere)"},
      {-1, "x", "(Nowhere)"},
      {302, nullptr, "#302: "}, // a room without a title
      {303, nullptr, "#303: " + std::string(60, 'h')},
  };
  for (int d = 0; d < 6; d++) {
    room->exits[d].to_room = cases[d].to_room;
    replace_text(room->exits[d].description, cases[d].description);
  }
  show(*room);
  // The field has 42 columns, 13 to 54. For room 303 the prefix "#303: " takes 6, which leaves 36
  // of the 60 letters.
  for (int d = 0; d < 6; d++)
    expect_value(13, 16 + d, 54, cases[d].shown); // cut at 54
  // Row 21 holds that cut title; the cell right behind the field keeps its plain colour.
  EXPECT_EQ(attribute_at(55, 21), 7);

  // "(None)" needs neither destination nor description, and an empty
  // description counts as none.
  fresh_screen();
  room->exits[0].to_room = -1;
  replace_text(room->exits[0].description, "");
  room->exits[2].to_room = 0;
  replace_text(room->exits[2].description, nullptr);
  show(*room);
  expect_value(13, 16, 54, "(None)");
  expect_value(13, 18, 54, "(None)");
}

// Rows 14 to 25 hold twelve keywords. From the thirteenth on, the last row becomes the count of
// those not listed, so 13 keywords show 11 and "+ 2 more", and 30 show 11 and "+ 19 more".
TEST_F(room_editor_test, keywords_stand_one_per_row_down_to_row_25) {
  struct {
    int count;
    const char *last_row; // row 25
  } cases[] = {
      {0, ""},        {3, ""},          {11, ""},
      {12, "key 12"}, {13, "+ 2 more"}, {30, "+ 19 more"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    fresh_screen();
    room_class *room = new room_class(300);
    for (int i = 1; i <= c.count; i++)
      append_extra(room->extra_descriptions,
                   ("key " + std::to_string(i)).c_str(), "text");
    show(*room);
    int listed = c.count > 12 ? 11 : c.count;
    for (int i = 1; i <= listed; i++)
      expect_value(56, 13 + i, 80, "key " + std::to_string(i));
    expect_value(56, 25, 80, c.last_row);
    // The row behind the last keyword must be blank. With 11 keywords that is row 25, which is
    // checked above.
    if (c.count < 11)
      expect_value(56, 14 + c.count, 80, "");
    // Each pass builds another room 300, so the old one goes before the next is made.
    delete room;
  }
}

TEST_F(room_editor_test, a_long_keyword_line_is_cut_at_column_80) {
  room_class *room = new room_class(300);
  append_extra(room->extra_descriptions, std::string(40, 'k').c_str(), "");
  append_extra(room->extra_descriptions, nullptr, "");
  append_extra(room->extra_descriptions, "read\nfrom a\nfile", "");
  show(*room);
  EXPECT_EQ(headless_text_at(56, 14, 25), std::string(25, 'k'));
  // An entry without keywords still takes its row, so the next one stands on row 16.
  expect_value(56, 15, 80, "");
  // Keywords read from a file may hold a line break; it shows as a blank.
  expect_value(56, 16, 80, "read from a file");
  // Uncut, the 40 letters would run past column 80 and on to the start of row 15, over this label.
  EXPECT_EQ(headless_row_text(15).substr(0, 6), "Exits:");
}

// The editor only reports what is wanted: after '!' and '*' the room is unchanged and no question
// was asked, so copying and deleting are left to the caller.
TEST_F(room_editor_test, leaving_keys_give_their_results_on_a_clear_screen) {
  struct {
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {{'!'}, editor_copy},
      {{'*'}, editor_delete},
      {{esc}, editor_keep},
      // Keys without a meaning do nothing.
      {{'6', '9', 'x', 'q', ' ', extended(key_up), extended(key_home), '*'},
       editor_delete},
  };
  for (const auto &c : cases) {
    fresh_screen();
    room_class room(301);
    replace_text(room.title, "Hall");
    // These keys go in directly and not through edit, whose added Esc would be left over after '!'
    // or '*'.
    press(c.keys);
    EXPECT_EQ(room_editor(room), c.result);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_is_blank());
    EXPECT_STREQ(room.title, "Hall");
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(room_editor_test, text_keys_edit_title_and_description) {
  room_class *room = new room_class(300);
  press({'1'});
  show(*room);
  EXPECT_EQ(headless_text_at(2, 8, 24), " Editting Room Title... ");
  EXPECT_EQ(attribute_at(1, 11), 5); // a one-line field: border on row 11

  fresh_screen();
  press({'2'});
  show(*room);
  EXPECT_EQ(headless_text_at(2, 8, 30), " Editting Room Description... ");

  fresh_screen();
  std::vector<int> keys = {'1'};
  for (char c : std::string("The Vault"))
    keys.push_back(c);
  // Enter is ignored in the title, so the x joins the text. Esc ends the text entry and keeps what
  // was typed, and '2' is then read by the room editor.
  keys.insert(keys.end(), {enter, 'x', esc, '2'});
  for (char c : std::string("Cold stone."))
    keys.push_back(c);
  // In the description the same Enter starts a new line, stored as "\n".
  keys.insert(keys.end(), {enter, 'W', 'e', 't', '.', esc});
  EXPECT_EQ(edit(*room, keys), editor_keep);
  EXPECT_STREQ(room->title, "The Vaultx"); // one line: Enter does nothing
  EXPECT_STREQ(room->description, "Cold stone.\nWet.");
}

TEST_F(room_editor_test, sector_and_flags_pick_in_green) {
  room_class *room = new room_class(300);
  press({'3'});
  show(*room);
  expect_frame(28, 6, 52, 20, 2);
  EXPECT_EQ(headless_text_at(30, 9, 4), "City");
  EXPECT_EQ(attribute_at(30, 9), 15); // the bar on the current sector

  fresh_screen();
  // The bar starts on the current sector, City, so one step down gives 2. Enter picks the sector
  // and closes the list at once.
  EXPECT_EQ(edit(*room, {'3', down, enter}), editor_keep);
  EXPECT_EQ(room->sector_type, 2);
  fresh_screen();
  // A number outside the table must give a readable field and not an access behind the table's
  // end.
  room->sector_type = 77;
  show(*room);
  expect_value(17, 13, 36, "(Unknown)");

  fresh_screen();
  press({'4'});
  show(*room);
  expect_frame(29, 6, 52, 20, 2);
  EXPECT_EQ(headless_text_at(33, 8, 4), "Dark");
  fresh_screen();
  room->room_flags = 8;
  // Here Enter switches a flag and leaves the list open, so an Esc is needed to close it. The
  // value goes from 8 to 9 with Dark and then to 1 without Indoors.
  EXPECT_EQ(edit(*room, {'4', enter, down, down, enter, esc}), editor_keep);
  EXPECT_EQ(room->room_flags, 1u); // Dark set, Indoors cleared
}

TEST_F(room_editor_test, five_opens_the_extra_descriptions_in_green) {
  room_class *room = new room_class(300);
  append_extra(room->extra_descriptions, "sign", "Welcome.");
  press({'5'});
  show(*room);
  EXPECT_TRUE(window_corners(21, 6, 59, 22, 2)); // with its footer box
  EXPECT_EQ(headless_text_at(23, 8, 4), "sign");

  // 'C' adds one; deleting the first gives back a new head.
  fresh_screen();
  // The first Esc ends the keyword entry and the second leaves the new description. Enter then
  // opens the first one, "sign", '*' deletes it and the last Esc closes the list.
  std::vector<int> keys = {'5', 'C', '1', 'g',   'a', 't',
                           'e', esc, esc, enter, '*', esc};
  EXPECT_EQ(edit(*room, keys), editor_keep);
  // The room's own pointer has to follow to "gate"; left on the deleted "sign", it would point to
  // freed memory.
  ASSERT_NE(room->extra_descriptions, nullptr);
  EXPECT_STREQ(room->extra_descriptions->keywords, "gate");
  EXPECT_EQ(room->extra_descriptions->next, nullptr);
}

TEST_F(room_editor_test, direction_letters_open_their_exit) {
  const char *names[] = {"NORTH", "EAST", "SOUTH", "WEST", "UP", "DOWN"};
  const char letters[] = "NESWUD";
  for (int d = 0; d < 6; d++) {
    for (int lower = 0; lower < 2; lower++) {
      SCOPED_TRACE(names[d]);
      fresh_screen();
      room_class *room = new room_class(300);
      int key = letters[d] + (lower ? 'a' - 'A' : 0);
      press({key});
      show(*room);
      EXPECT_TRUE(window_corners(16, 8, 65, 17, 2));
      std::string name = names[d];
      int n = static_cast<int>(name.size());
      // The name is centred on the top border, and an odd length leans left: NORTH starts at 41 -
      // 2 - 1 = 38, EAST at 41 - 2 = 39.
      int left = 41 - n / 2 - n % 2;
      EXPECT_EQ(headless_text_at(left, 8, n), name);
      EXPECT_EQ(colours_at(left, 8, n), std::string(n, 'e'));
      delete room;
    }
  }
  // The exit editor changes the exit of its direction only.
  fresh_screen();
  add_room(301, "A Hall");
  room_class *room = new room_class(300);
  // The picker lists 300 (at the head) before 301.
  // N to the way back.
  EXPECT_EQ(edit(*room, {'w', '1', down, down, enter, esc, 'n'}), editor_keep);
  EXPECT_EQ(room->exits[3].to_room, 301);
  // Letters and array share the order N, E, S, W, U, D, so 'w' must reach index 3 and leave the
  // other five at 0.
  for (int d : {0, 1, 2, 4, 5})
    EXPECT_EQ(room->exits[d].to_room, 0);
}

TEST_F(room_editor_test, values_come_back_after_a_window_closes) {
  add_room(301, "A Hall");
  room_class *room = new room_class(300);
  press({'n', '1', down, down, enter, esc, 'n'}); // N to the way back
  show(*room);
  // The summary is built again after the window closes and shows the destination just picked, not
  // the "(None)" from before.
  expect_value(13, 16, 54, "#301: A Hall");
  expect_label(1, 17, 11, "~E~.  East ->");
  // The exit window's upper left corner stood in this cell.
  EXPECT_EQ(character_at(16, 8), ' ');
}

TEST_F(room_editor_test, a_copy_takes_all_but_vnum_and_exits) {
  add_room(301, "A Hall");
  room_class *edited = new room_class(300);
  replace_text(edited->title, "The Gate");
  replace_text(edited->description, "A big gate.\n");
  edited->room_flags = 1 | 8;
  edited->sector_type = 4;
  append_extra(edited->extra_descriptions, "sign", "Welcome.");
  // One entry lacks its keywords and the next its description, so the copy has to take over a
  // missing text as missing.
  append_extra(edited->extra_descriptions, nullptr, "no keywords");
  append_extra(edited->extra_descriptions, "gate", nullptr);
  edited->exits[0].to_room = 301;
  edited->exits[1].door_type = 1;
  replace_text(edited->exits[1].description, "A wall.");

  room_class *copy = new room_class(302);
  copy_room(*copy, *edited);
  EXPECT_EQ(copy->vnum, 302);
  EXPECT_STREQ(copy->title, "The Gate");
  // Equal text at another address: with a shared buffer, editing or freeing the title of one room
  // would damage the other.
  EXPECT_NE(copy->title, edited->title);
  EXPECT_STREQ(copy->description, "A big gate.\n");
  EXPECT_EQ(copy->room_flags, 9u);
  EXPECT_EQ(copy->sector_type, 4);
  const char *keywords[] = {"sign", nullptr, "gate"};
  const char *texts[] = {"Welcome.", "no keywords", nullptr};
  const extra_desc *mine = copy->extra_descriptions;
  const extra_desc *theirs = edited->extra_descriptions;
  for (int i = 0; i < 3; i++) {
    // Both lists are walked in step. The ASSERT stops the test before a copy that is too short is
    // read through a null pointer.
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->keywords == nullptr, keywords[i] == nullptr);
    EXPECT_EQ(mine->description == nullptr, texts[i] == nullptr);
    if (keywords[i] != nullptr) {
      EXPECT_STREQ(mine->keywords, keywords[i]);
      EXPECT_NE(mine->keywords, theirs->keywords);
    }
    if (texts[i] != nullptr) {
      EXPECT_STREQ(mine->description, texts[i]);
    }
    mine = mine->next;
    theirs = theirs->next;
  }
  // After three entries the copy must end too, so an extra or repeated entry is noticed.
  EXPECT_EQ(mine, nullptr);
  // The edited room has a destination and a door with a description, yet the copy's six exits keep
  // the values of a new room.
  for (const exit_entry &exit : copy->exits) {
    EXPECT_EQ(exit.to_room, 0);
    EXPECT_EQ(exit.door_type, 0);
    EXPECT_EQ(exit.description, nullptr);
  }
  // A missing title stays missing.
  room_class *bare = new room_class(303);
  room_class *bare_copy = new room_class(304);
  // Null texts and an empty list must pass through copy_room without being read, and come out as
  // null and not as empty strings.
  copy_room(*bare_copy, *bare);
  EXPECT_EQ(bare_copy->title, nullptr);
  EXPECT_EQ(bare_copy->description, nullptr);
  EXPECT_EQ(bare_copy->extra_descriptions, nullptr);
}

} // namespace
