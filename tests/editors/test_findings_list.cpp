// The findings list: its rows, order, colours and footer, and Enter on a
// finding opening the editor of the record it is about.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/world.h"
#include "console/files.h"
#include "editors/findings_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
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

// Errors first in the server's order, then warnings by line, each row in
// its kind's colour and cut at the frame; the footer counts them.
TEST_F(findings_list_test, rows_colours_and_footer) {
  show({down});
  EXPECT_EQ(character_at(1, 2), 201);
  EXPECT_EQ(character_at(80, 21), 188);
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
    EXPECT_EQ(headless_text_at(3, 4 + i, static_cast<int>(text.size())), text);
    // The bar stands on the second row.
    int colour = i == 1 ? 15 : i < 4 ? 12 : 14;
    EXPECT_EQ(colours_at(3, 4 + i, 76),
              std::string(76, "0123456789abcdef"[colour]));
  }
  EXPECT_EQ(character_at(79, 7), ' '); // cut before the frame
  EXPECT_EQ(headless_text_at(3, 20, 31), "4 errors, 4 warnings in 1 file.");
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
  EXPECT_EQ(bar_row(3, 4, 17), 7);
  EXPECT_EQ(headless_text_at(3, 20, 31), "4 errors, 4 warnings in 1 file.");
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
    EXPECT_EQ(bar_row(3, 4, 17), 4 + c.bar);
    EXPECT_EQ(headless_text_at(3, 20, 31), c.summary);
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
  EXPECT_EQ(headless_text_at(3, 9, 30), "test.are: room #3001: warning:");
  EXPECT_EQ(bar_row(3, 4, 17), 9);
  EXPECT_EQ(headless_text_at(3, 20, 31), "4 errors, 3 warnings in 1 file.");
}

// A world with an area.lst: findings in other files and about the world
// as a whole open nothing and say why; the list stays.
class findings_world_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
    area.close_area();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
    fresh_screen();
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
};

TEST_F(findings_world_test, other_files_and_the_world_open_nothing) {
  const world_check_result &result = run_world_check(area);
  int in_forest = -1;
  for (size_t i = 0; i < result.findings.size(); i++)
    if (result.findings[i].file == "forest.are" && in_forest < 0)
      in_forest = static_cast<int>(i);
  ASSERT_GE(in_forest, 0);
  int line = result.findings[in_forest].line;
  ASSERT_GT(line, 0);
  // The first finding is about the world: no help "greeting".
  ASSERT_EQ(result.findings[0].file, "area.lst");
  // Each box takes a key.
  std::vector<int> keys = {enter, ' '};
  for (int i = 0; i < in_forest; i++)
    keys.push_back(down);
  keys.push_back(enter);
  keys.push_back(' ');
  show_and_wait(keys, area);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"\n   No Record to Open.",
                                      "\n   That is in forest.are,\n   Line #" +
                                          std::to_string(line) + "."}));
  // Still the list, the bar where it was.
  EXPECT_EQ(character_at(1, 2), 201);
}

} // namespace
