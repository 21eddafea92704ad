// The findings list: its rows, order, headings, colours and footer, its
// keys, Enter on a finding opening the editor of the record it is about,
// and the read-only view of a finding in another file.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "editors/findings_list.h"
#include "tests/editors/editor_fixture.h"
#include "ui/textwin.h"

namespace {

const int down = extended(key_down);
const int up = extended(key_up);
const int enter = key_enter;
const int esc = key_escape;

class findings_list_test : public editor_test {
protected:
  // An area of one file with a finding of each kind; no area.lst, so it
  // is checked alone.
  void SetUp() override {
    editor_test::SetUp();
    FILE *source =
        fopen(AREAFORGE_SOURCE_DIR "/tests/editors/findings.are", "r");
    ASSERT_NE(source, nullptr);
    std::string text;
    for (int c; (c = fgetc(source)) != EOF;)
      text.push_back(static_cast<char>(c));
    fclose(source);
    write_file("test.are", text);
    FILE *stream = file_open_read("test.are");
    ASSERT_NE(stream, nullptr);
    read_area_file(area, stream);
    fclose(stream);
    area.file_name = copy_text("test.are");
  }
  void show(const std::vector<int> &keys) {
    press(keys);
    leave_waiting([&] { findings_list_screen(area); });
  }
};

void show_and_wait(const std::vector<int> &keys, area_class &area) {
  press(keys);
  leave_waiting([&] { findings_list_screen(area); });
}

// The heading of the area's findings, then its errors first in the
// server's order and its warnings by line, each row in its kind's colour
// and cut at the frame; the footer shows the whole text of the finding
// under the bar in its colour over two rows, then the count line.
TEST_F(findings_list_test, rows_colours_and_footer) {
  show({down});
  EXPECT_EQ(character_at(1, 2), 201);
  EXPECT_EQ(character_at(1, 19), 204);
  EXPECT_EQ(character_at(80, 23), 188);
  EXPECT_EQ(headless_text_at(3, 4, 31), "test.are: 4 errors, 4 warnings ");
  EXPECT_EQ(colours_at(3, 4, 76), std::string(76, 'b'));
  const char *rows[] = {
      // The resets in the file's order, as the server runs them.
      "test.are: 'M' reset of mobile #3050 in room #3001: error: reset load",
      "test.are: 'D' reset of room #3002: error: door reset sets exit east ",
      "test.are: 'R' reset of room #3002: error: random exits reset has cou",
      "test.are: room #3001: error: exit north of room 3001 leads to room 3",
      "test.are: mobile #3001: warning: mobile 3001 is loaded by no reset  ",
      "test.are: object #3010: warning: object 3010 is loaded by no reset  ",
      "test.are: room #3001: warning: exit east of room 3001 leads to room ",
      "test.are: shop of mobile #3001: warning: shop keeper 3001 is loaded ",
  };
  for (int i = 0; i < 8; i++) {
    SCOPED_TRACE(i);
    std::string text = rows[i];
    EXPECT_EQ(headless_text_at(3, 5 + i, static_cast<int>(text.size())), text);
    // The bar stands on the second finding.
    int colour = i == 1 ? 15 : i < 4 ? 12 : 14;
    EXPECT_EQ(colours_at(3, 5 + i, 76),
              std::string(76, "0123456789abcdef"[colour]));
  }
  EXPECT_EQ(character_at(79, 8), ' '); // cut before the frame
  // The finding under the bar, broken after a blank, in light red.
  EXPECT_EQ(headless_row_text(20),
            "\xba test.are: 'D' reset of room #3002: error: door reset sets "
            "exit east of room  \xba");
  EXPECT_EQ(headless_text_at(3, 21, 50),
            "3002, which the room does not have                ");
  EXPECT_EQ(colours_at(3, 20, 76), std::string(76, 'c'));
  EXPECT_EQ(colours_at(3, 21, 34), std::string(34, 'c'));
  EXPECT_EQ(headless_text_at(3, 22, 31), "4 errors, 4 warnings in 1 file.");
  EXPECT_EQ(headless_text_at(50, 22, 29), "All files (A: this area only)");
}

// Enter on each kind of finding opens the editor of its record: a room
// with the exit of the finding open over it, a reset's room or the
// reset's own editor, the mobile, the object, the shop.
TEST_F(findings_list_test, enter_opens_the_record_of_each_kind) {
  struct {
    int row;
    int line;
    const char *shows;
    const char *exit_window; // the exit editor's frame title, if open
  } cases[] = {
      {0, 2, "1. Mobile: #3050: (Unknown)", nullptr}, // the mob reset
      {1, 2, "Vnum: 3002", "EAST"},  // door reset: its room and exit
      {2, 2, "Vnum: 3002", nullptr}, // random exits reset: its room
      {3, 2, "Vnum: 3001", "NORTH"}, // the exit of the room
      {4, 4, "1. Names: guard", nullptr},
      {5, 4, "1. Names: sword", nullptr},
      {6, 2, "Vnum: 3001", "EAST"},
      {7, 9, "               \xba Shopkeeper: #3001: a guard", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    fresh_screen();
    std::vector<int> keys(c.row, down);
    keys.push_back(enter);
    show(keys);
    std::string shows = c.shows;
    EXPECT_EQ(headless_text_at(1, c.line, static_cast<int>(shows.size())),
              shows);
    std::string title = c.exit_window == nullptr ? "" : c.exit_window;
    bool framed =
        headless_row_text(8).find("\xcd" + title + "\xcd") != std::string::npos;
    EXPECT_EQ(framed && !title.empty(), c.exit_window != nullptr);
  }
}

// Esc from the exit editor goes back to the room editor, Esc from that to
// the list, checked again, with the bar on the same finding.
TEST_F(findings_list_test, esc_goes_back_through_the_room_to_the_list) {
  show({down, down, down, enter, esc});
  EXPECT_EQ(headless_text_at(1, 2, 10), "Vnum: 3001");
  EXPECT_EQ(headless_row_text(8).find("NORTH"), std::string::npos);
  fresh_screen();
  show({down, down, down, enter, esc, esc});
  EXPECT_EQ(bar_row(3, 4, 17), 8);
  EXPECT_EQ(headless_text_at(3, 22, 31), "4 errors, 4 warnings in 1 file.");
}

// The shop of a finding, left with Esc or deleted with '*': back to the
// list, checked again, as from every other editor.
TEST_F(findings_list_test, the_shop_editor_goes_back_to_the_list) {
  const struct {
    int key;
    const char *summary;
    int bar;
  } cases[] = {
      {esc, "4 errors, 4 warnings in 1 file.", 7},
      {'*', "4 errors, 3 warnings in 1 file.", 6},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.summary);
    fresh_screen();
    show({down, down, down, down, down, down, down, enter, c.key});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(character_at(1, 2), 201);
    EXPECT_EQ(bar_row(3, 4, 17), 5 + c.bar);
    EXPECT_EQ(headless_text_at(3, 22, 31), c.summary);
  }
  EXPECT_EQ(mob_list->shop, nullptr);
}

// '*' in an editor opened from the list asks as its list does; the
// record goes, the list is checked again and the bar stands on the
// finding that took its place.
TEST_F(findings_list_test, a_delete_from_the_editor_checks_again) {
  show({down, down, down, down, down, enter, '*', 'y'});
  EXPECT_EQ(obj_list, nullptr);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(headless_text_at(3, 10, 30), "test.are: room #3001: warning:");
  EXPECT_EQ(bar_row(3, 4, 17), 10);
  EXPECT_EQ(headless_text_at(3, 22, 31), "4 errors, 3 warnings in 1 file.");
}

// A world of area.lst with the open area newtown.are between another
// file and what the server's code needs: findings of the open area, of
// the other file and of area.lst.
class findings_world_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    const char *command =
        "cp " AREAFORGE_SOURCE_DIR "/tests/editors/findings_world/* .";
    ASSERT_EQ(system(command), 0);
    area.close_area();
    FILE *stream = fopen("newtown.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "newtown.are", stream, failure));
    fresh_screen();
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
  void show(const std::vector<int> &keys) {
    fresh_screen();
    show_and_wait(keys, area);
  }
  // The rows of the list, 4 to 17, as far as they are filled.
  std::vector<std::string> list_rows() {
    std::vector<std::string> rows;
    for (int row = 4; row <= 17; row++) {
      std::string text = headless_text_at(3, row, 76);
      while (!text.empty() && text.back() == ' ')
        text.pop_back();
      if (text.empty())
        break;
      rows.push_back(text);
    }
    return rows;
  }
};

const char *const other_reset =
    "other.are:42: error: reset loads mobile 5050, which no earlier file "
    "defines";
const char *const other_exit =
    "other.are:33: error: exit south of room 5000 leads to room 5999, which "
    "no fi";
const char *const own_heading = "newtown.are: 1 error, 3 warnings";
const char *const own_reset =
    "newtown.are: 'M' reset of mobile #6050 in room #6000: error: reset loads "
    "mob";
const char *const own_mobile =
    "newtown.are: mobile #6001: warning: mobile 6001 is loaded by no reset";
const char *const own_room =
    "newtown.are: room #6000: warning: room 6000 is reached by no exit";
const char *const own_exit =
    "newtown.are: room #6000: warning: exit north of room 6000 leads to room "
    "5000";
const char *const other_heading = "Other files: 2 warnings";
const char *const list_warning =
    "area.lst: warning: no mobile 3404 (gate spell): casting gate stops the "
    "serve";
const char *const other_mobile =
    "other.are:4: warning: mobile 5001 is loaded by no reset";

// The other files' errors, the open area's heading and findings, errors
// first, then the other files' heading and their warnings; headings in
// light cyan.
TEST_F(findings_world_test, the_builders_findings_stand_apart) {
  show({});
  EXPECT_EQ(list_rows(), (std::vector<std::string>{
                             other_reset, other_exit, own_heading, own_reset,
                             own_mobile, own_exit, own_room, other_heading,
                             list_warning, other_mobile}));
  const char *colours = "fcbceeebee"; // the bar on the first row
  for (int i = 0; i < 10; i++)
    EXPECT_EQ(colours_at(3, 4 + i, 76), std::string(76, colours[i])) << i;
}

// The bar skips the headings both ways; Enter, had it stood there, would
// have nothing to open, and it never does.
TEST_F(findings_world_test, the_bar_skips_the_headings) {
  const struct {
    std::vector<int> keys;
    int bar;
  } cases[] = {
      {{down}, 5},
      {{down, down}, 7},                          // over the area's heading
      {{down, down, up}, 5},                      // and back over it
      {{down, down, down, down, down, down}, 12}, // over the other heading
      {{extended(key_end)}, 13},
      {{extended(key_end), up, up, up}, 9},
      {{extended(key_page_down)}, 13},
      {{extended(key_page_down), extended(key_page_up)}, 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.bar);
    show(c.keys);
    EXPECT_EQ(bar_row(3, 4, 17), c.bar);
  }
}

// 'A' shows the open area's findings only, the footer saying so, and
// again everything, the bar on the finding it stood on; 'C' and other
// keys without a use do nothing.
TEST_F(findings_world_test, a_toggles_this_area_only) {
  show({down, down, 'A'});
  EXPECT_EQ(list_rows(),
            (std::vector<std::string>{own_heading, own_reset, own_mobile,
                                      own_exit, own_room}));
  EXPECT_EQ(bar_row(3, 4, 17), 5);
  EXPECT_EQ(headless_text_at(50, 22, 29), "This area only (A: all files)");
  show({down, down, 'a', down, 'A'});
  EXPECT_EQ(list_rows().size(), 10u);
  EXPECT_EQ(bar_row(3, 4, 17), 8);
  EXPECT_EQ(headless_text_at(50, 22, 29), "All files (A: this area only)");
  show({down, 'C', 'c', 'x', '1', extended(key_f2), key_ctrl_z});
  EXPECT_EQ(character_at(1, 2), 201);
  EXPECT_EQ(list_rows().size(), 10u);
  EXPECT_EQ(bar_row(3, 4, 17), 5);
  EXPECT_TRUE(messages().empty());
}

// Left and Right move the rows sideways by 20 columns, as far as the
// widest row needs; the footer keeps the whole text.
TEST_F(findings_world_test, left_and_right_scroll_sideways) {
  const struct {
    std::vector<int> keys;
    size_t from;
  } cases[] = {
      {{extended(key_right)}, 20},
      {{extended(key_right), extended(key_right), extended(key_right)}, 40},
      {{extended(key_right), extended(key_right), extended(key_left)}, 20},
      {{extended(key_left)}, 0},
  };
  const std::string reset_row =
      "newtown.are: 'M' reset of mobile #6050 in room #6000: error: reset "
      "loads mobile 6050, which no earlier file defines";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.from);
    show(c.keys);
    std::string shown = reset_row.substr(c.from, 76);
    EXPECT_EQ(headless_text_at(3, 7, static_cast<int>(shown.size())), shown);
    EXPECT_EQ(headless_text_at(3, 20, 30), std::string(other_reset, 30));
  }
}

// "/" searches the whole texts of the findings, not the headings; n goes
// on to the next.
TEST_F(findings_world_test, search_and_next) {
  const struct {
    std::vector<int> keys;
    int bar;
    std::vector<std::string> messages;
  } cases[] = {
      {{'/', '5', '0', '0', '1', key_enter}, 13, {}},
      // Beyond the columns shown: the whole text is searched.
      {{'/', 'd', 'e', 'f', 'i', 'n', 'e', 's', key_enter}, 5, {}},
      {{'/', 'd', 'e', 'f', 'i', 'n', 'e', 's', key_enter, 'n'}, 7, {}},
      {{'/', 'd', 'e', 'f', 'i', 'n', 'e', 's', key_enter, 'n', 'N'}, 4, {}},
      {{'/', 'w', 'a', 'r', 'n', 'i', 'n', 'g', 's', key_enter, ' '},
       4,
       {"\n   Not Found."}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.bar);
    show(c.keys);
    EXPECT_EQ(bar_row(3, 4, 17), c.bar);
    EXPECT_EQ(messages(), c.messages);
  }
}

// Enter on a finding about a room of another file shows the room as the
// walk-through does, read only, naming the file and the line; Esc goes
// back to the list as it was.
TEST_F(findings_world_test, a_room_of_another_file_is_shown) {
  show({down, enter});
  EXPECT_EQ(headless_row_text(1).substr(0, 48),
            " other.are, Line #33 (read only; Esc goes back) ");
  EXPECT_EQ(attribute_at(2, 1), 3);
  EXPECT_EQ(headless_text_at(1, 3, 20), " [5000] A Clearing <");
  const std::vector<std::string> lines = {
      "(in other.are: read only)", "[Exits: south]", "A clearing in the woods.",
      "A lantern lies here.", "(Mobile #5050 - Not in Area)"};
  for (size_t i = 0; i < lines.size(); i++)
    EXPECT_EQ(headless_text_at(1, 4 + static_cast<int>(i),
                               static_cast<int>(lines[i].size())),
              lines[i]);
  EXPECT_EQ(mob_list->vnum, 6001); // the open area's lists are back
  show({down, enter, 'x', extended(key_down), esc});
  EXPECT_EQ(character_at(1, 2), 201);
  EXPECT_EQ(list_rows().size(), 10u);
  EXPECT_EQ(bar_row(3, 4, 17), 5);
  EXPECT_TRUE(messages().empty());
}

// A file with changes planned is checked and shown as the next save
// leaves it: its lines count the planned exit's.
TEST_F(findings_world_test, a_planned_file_shows_its_lines_as_planned) {
  planned_edit exit;
  exit.room = 5000;
  exit.direction = 3;
  exit.to_room = 6000;
  plan_edits("other.are", {exit});
  show({enter});
  EXPECT_EQ(headless_row_text(1).substr(0, 48),
            " other.are, Line #47 (read only; Esc goes back) ");
  EXPECT_EQ(headless_text_at(1, 11, 22), ">   47 M 0 5050 1 5000");
  EXPECT_EQ(headless_text_at(1, 5, 15), "    41 0 0 6000");
}

// Any other finding of another file shows the file's lines around its
// line, that one marked in the finding's colour; one without a line has
// nothing to show.
TEST_F(findings_world_test, lines_around_a_finding_of_another_file) {
  show({enter});
  EXPECT_EQ(headless_row_text(1).substr(0, 48),
            " other.are, Line #42 (read only; Esc goes back) ");
  EXPECT_EQ(headless_text_at(1, 11, 22), ">   42 M 0 5050 1 5000");
  EXPECT_EQ(colours_at(1, 11, 80), std::string(80, 'c'));
  EXPECT_EQ(headless_text_at(1, 3, 8), "    34 ~");
  EXPECT_EQ(colours_at(1, 3, 8), "88888887");
  EXPECT_EQ(headless_text_at(1, 12, 8), "    43 S");
  show({enter, esc});
  EXPECT_EQ(character_at(1, 2), 201);
  EXPECT_EQ(bar_row(3, 4, 17), 4);
  // area.lst's warning has no line.
  show({extended(key_end), up, enter, ' '});
  EXPECT_EQ(messages(), std::vector<std::string>{"\n   No Record to Open."});
  EXPECT_EQ(bar_row(3, 4, 17), 12);
}

} // namespace
