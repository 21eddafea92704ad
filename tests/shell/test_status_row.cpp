// The main menu's bottom row: the open area, unsaved work, and the size
// of a file just saved.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/records.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "shell/main_menu.h"
#include "shell/status_row.h"
#include "tests/support/test_support.h"
#include "ui/textwin.h"

namespace {

const int down = extended(key_down), up = extended(key_up);

std::string padded(const std::string &text) {
  return text + std::string(text.size() < 80 ? 80 - text.size() : 0, ' ');
}

class status_row_test : public folder_test {
protected:
  area_class area;
  void TearDown() override {
    files_clear_failures();
    area.close_area();
    clear_world(); // a load beside an area.lst read one
    folder_test::TearDown();
  }
  void run_until_waiting() {
    leave_waiting([&] { run_main_menu(area); });
  }
  // The row as the builder sees it: its text, and light grey throughout.
  std::string row() {
    for (int column = 1; column <= 80; column++)
      EXPECT_EQ(attribute_at(column, 25), 7) << column;
    return headless_row_text(25);
  }
  void add_demo_area() {
    std::ifstream in(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE");
    std::stringstream content;
    content << in.rdbuf();
    write_file("HARBOUR.ARE", content.str());
  }
  // From the first entry: create area 5 as T.ARE.
  void create_t() { press({13, '1', '5', 13, '2', 't', 13, 27}); }
  // From the first entry: load the one area file of the folder.
  void load_only_file() { press({down, 13, 13}); }
};

TEST_F(status_row_test, texts) {
  area_class none;
  EXPECT_EQ(status_row_text(none, false), " No area open");
  EXPECT_EQ(status_row_text(none, true), " No area open");
  area_class open;
  open.area_number = 42;
  open.file_name = copy_text("HARBOUR.ARE");
  EXPECT_EQ(status_row_text(open, false), " HARBOUR.ARE  area 42");
  EXPECT_EQ(status_row_text(open, true), " HARBOUR.ARE  area 42  modified");
  // Files of area.lst that did not read are said.
  for (bool read : {false, true, false}) {
    world.files.push_back(std::make_unique<world_area>());
    world.files.back()->read = read;
  }
  world.files.push_back(std::make_unique<world_area>());
  world.files.back()->open = true; // the area itself, never "read"
  EXPECT_EQ(status_row_text(open, false),
            " HARBOUR.ARE  area 42  2 files of area.lst not read");
  world.files.erase(world.files.begin());
  EXPECT_EQ(status_row_text(open, true),
            " HARBOUR.ARE  area 42  modified  1 file of area.lst not read");
  clear_world();
  EXPECT_EQ(saved_row_text("HARBOUR.ARE", 9454),
            " Saved HARBOUR.ARE (9,454 bytes)");
  // A long name gives way, so that the row fits and keeps its ending.
  std::string long_name(100, 'n');
  free(open.file_name);
  open.file_name = copy_text(long_name.c_str());
  std::string text = status_row_text(open, true);
  EXPECT_EQ(text.size(), 80u);
  EXPECT_EQ(text, " " + std::string(60, 'n') + "  area 42  modified");
  text = saved_row_text(long_name.c_str(), 1234567);
  EXPECT_EQ(text, " Saved " + std::string(55, 'n') + " (1,234,567 bytes)");
  EXPECT_EQ(text.size(), 80u);
  open.close_area();
}

TEST_F(status_row_test, the_other_files_the_next_save_changes) {
  area_class open;
  open.area_number = 60;
  open.file_name = copy_text("NEWTOWN.ARE");
  EXPECT_EQ(status_row_text(open, true), " NEWTOWN.ARE  area 60  modified");
  plan_edits("city.are", {planned_edit()});
  EXPECT_EQ(status_row_text(open, true),
            " NEWTOWN.ARE  area 60  modified  +1 file");
  plan_edits("./city.are", {planned_edit()}); // the same file
  plan_edits("harbour.are", {planned_edit()});
  EXPECT_EQ(status_row_text(open, false), " NEWTOWN.ARE  area 60  +2 files");
  // A short row: the name gives way first, then what is said of unread
  // files, then the area number; "modified" and the files stay whole.
  world.files.push_back(std::make_unique<world_area>());
  const struct {
    size_t tail;
    const char *text;
  } cases[] = {
      {0, " NEWTOWN.ARE  area 60  modified  +2 files  1 file of area.lst "
          "not read"},
      {25, " NEWTOWN.ARE  area 60  modified  +2 files"},
      {43, " NEWTOWN  area 60  modified  +2 files"},
      {50, "   area 60  modified  +2 files"},
      {51, "   modified  +2 files"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tail);
    std::string text = status_row_text(open, true, c.tail);
    EXPECT_EQ(text, c.text);
    EXPECT_LE(text.size() + c.tail, 80u);
  }
  clear_world(); // the plans go with it
  EXPECT_EQ(status_row_text(open, false), " NEWTOWN.ARE  area 60");
  open.close_area();
}

TEST_F(status_row_test, thousands) {
  struct {
    long long number;
    const char *text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {999, "999"},
               {1000, "1,000"},
               {9454, "9,454"},
               {100000, "100,000"},
               {1234567, "1,234,567"},
               {12345678901LL, "12,345,678,901"},
               {-1234, "-1,234"}};
  for (auto &c : cases)
    EXPECT_EQ(with_thousands(c.number), c.text) << c.number;
}

TEST_F(status_row_test, no_area_open_at_the_start) {
  run_until_waiting();
  EXPECT_EQ(row(), padded(" No area open"));
}

TEST_F(status_row_test, created_area_shows_modified) {
  create_t();
  run_until_waiting();
  EXPECT_EQ(row(), padded(" T.ARE  area 5  modified"));
}

TEST_F(status_row_test, loaded_area_is_modified_by_a_change_only) {
  add_demo_area();
  load_only_file();
  run_until_waiting();
  EXPECT_EQ(row(), padded(" HARBOUR.ARE  area 42"));
  // A walk-through visit that changes nothing leaves the flag alone ...
  const struct {
    const char *walked;
    bool modified;
  } visits[] = {{"look\rquit\r", false}, {"rcreate north\rquit\r", true}};
  for (const auto &visit : visits) {
    SCOPED_TRACE(visit.walked);
    headless_reset();
    press({down, down, down, down, 13});
    headless_keys(visit.walked);
    run_until_waiting();
    EXPECT_EQ(row(), padded(std::string(" HARBOUR.ARE  area 42") +
                            (visit.modified ? "  modified" : "")));
  }
  // ... and undoing back to the file's state clears it (the row the
  // undo's line covered until the next key).
  headless_reset();
  press({26, 'x'});
  run_until_waiting();
  EXPECT_EQ(row(), padded(" HARBOUR.ARE  area 42"));
}

TEST_F(status_row_test, an_undo_or_redo_says_what_it_did_until_the_next_key) {
  add_demo_area();
  load_only_file();
  press({down, down, down, 13});
  headless_keys("rcreate north\rquit\r");
  run_until_waiting();
  const struct {
    int key;
    const char *said;
  } steps[] = {{26, " Undone: Rcreate north"},
               {25, " Redone: Rcreate north"},
               {25, " Nothing to Redo."}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.said);
    headless_reset();
    press({step.key});
    run_until_waiting();
    EXPECT_EQ(headless_row_text(25), padded(step.said));
    EXPECT_EQ(colours_at(1, 25, 80), std::string(80, 'f'));
  }
}

TEST_F(status_row_test, a_save_shows_the_file_and_its_size_until_the_next_key) {
  add_demo_area();
  load_only_file();
  press({down, down, 13}); // Save Area
  run_until_waiting();
  long long size = static_cast<long long>(read_file("HARBOUR.ARE").size());
  ASSERT_GT(size, 999);
  EXPECT_EQ(row(),
            padded(" Saved HARBOUR.ARE (" + with_thousands(size) + " bytes)"));
  EXPECT_NE(headless_row_text(25).find(','), std::string::npos);

  // The next key, whatever it does, brings back the ordinary row.
  headless_reset();
  area.close_area();
  load_only_file();
  press({down, down, 13, down});
  run_until_waiting();
  EXPECT_EQ(row(), padded(" HARBOUR.ARE  area 42"));
}

TEST_F(status_row_test, a_created_area_saved_shows_its_bytes) {
  create_t();
  press({down, down, down, 13});
  run_until_waiting();
  std::string written = read_file("T.ARE");
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(row(), padded(" Saved T.ARE (" + std::to_string(written.size()) +
                          " bytes)"));
}

TEST_F(status_row_test, a_failed_save_keeps_modified_and_shows_no_size) {
  add_demo_area();
  load_only_file();
  run_until_waiting();
  // A walk changes the area, then the save fails at its first write.
  headless_reset();
  files_fail_next_open_write();
  press({down, down, down, down, 13});
  headless_keys("rcreate north\rquit\r");
  press({up, 13, ' '});
  run_until_waiting();
  EXPECT_EQ(row(), padded(" HARBOUR.ARE  area 42  modified"));
}

TEST_F(status_row_test, a_failed_save_shows_its_message_box_without_the_row) {
  add_demo_area();
  load_only_file();
  run_until_waiting();
  headless_reset();
  files_fail_next_open_write();
  press({down, down, down, 13});
  run_until_waiting();
  // The message box waits; the row is not part of that screen.
  EXPECT_NE(headless_screen_text().find("Not Saved."), std::string::npos)
      << headless_screen_text();
  EXPECT_EQ(headless_row_text(25), padded(""));
}

// The screen at every key the menu's choices read.
std::vector<std::string> screens_at_keys;
void keep_screen() {
  screens_at_keys.push_back(headless_screen_text());
}

TEST_F(status_row_test, only_the_main_menu_shows_it) {
  add_demo_area();
  // The credits screen and the list of area files start on the screen as
  // it was under the menu, and the row comes back with the menu.
  screens_at_keys.clear();
  headless_set_key_observer(keep_screen);
  press({up, up, up, 13, ' ', up, up, up, up, 13, 27});
  run_until_waiting();
  ASSERT_EQ(screens_at_keys.size(), 12u);
  const std::string blank_row = padded("") + "\n";
  const std::string no_area = padded(" No area open") + "\n";
  struct {
    size_t key;
    const char *shows;
    const std::string &bottom;
  } seen[] = {{4, "TOLVAN'S AREAFORGE", blank_row},
              {5, "Create a New Area", no_area},
              {10, "Choose Area File to Load", blank_row}};
  for (auto &s : seen) {
    const std::string &screen = screens_at_keys[s.key];
    EXPECT_NE(screen.find(s.shows), std::string::npos) << screen;
    EXPECT_EQ(screen.substr(24 * 81), s.bottom) << screen;
  }
  EXPECT_EQ(row(), no_area.substr(0, 80));
}

// Two rooms, one leading into nothing: 1 error and 2 warnings; the same
// rooms with the exit leading to the other room: 2 warnings.
const char *const rooms_into_nothing =
    "#AREA {All} X~\n\n#ROOMS\n#100\nHall~\nA.\n~\n0 0 1\nD0\n~\n~\n0 0 999\nS"
    "\n#101\nYard~\nB.\n~\n0 0 1\nS\n#0\n\n#$\n";
const char *const rooms_one_way =
    "#AREA {All} X~\n\n#ROOMS\n#100\nHall~\nA.\n~\n0 0 1\nD0\n~\n~\n0 0 101\nS"
    "\n#101\nYard~\nB.\n~\n0 0 1\nS\n#0\n\n#$\n";

// The check follows every save: its counts stand after the saved file, the
// error count in light red and the warnings in yellow, and stay on the
// ordinary row; a clean world adds nothing.
TEST_F(status_row_test, the_check_after_a_save_counts_its_findings) {
  struct {
    const char *file; // null: the demo area
    const char *tail;
    const char *colours;
  } cases[] = {
      {rooms_into_nothing, "  1 error, 2 warnings  F2",
       "77ccccccc77eeeeeeeeee7777"},
      {rooms_one_way, "  2 warnings  F2", "77eeeeeeeeee7777"},
      {nullptr, "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tail);
    const char *name = c.file != nullptr ? "A.ARE" : "HARBOUR.ARE";
    area.close_area();
    unlink("A.ARE");
    unlink("HARBOUR.ARE");
    if (c.file != nullptr)
      write_file("A.ARE", c.file);
    else
      add_demo_area();
    const std::string tail = c.tail;
    // The saved row, and at the next key the ordinary one: the same tail.
    for (bool next_key : {false, true}) {
      headless_reset();
      area.close_area();
      load_only_file();
      press({down, down, 13});
      if (next_key)
        press({down});
      run_until_waiting();
      std::string size =
          with_thousands(static_cast<long long>(read_file(name).size()));
      std::string text =
          next_key ? std::string(" ") + name + "  area " +
                         std::to_string(area.area_number)
                   : std::string(" Saved ") + name + " (" + size + " bytes)";
      EXPECT_EQ(headless_row_text(25),
                text + tail + std::string(80 - text.size() - tail.size(), ' '));
      EXPECT_EQ(colours_at(1, 25, static_cast<int>(text.size())),
                std::string(text.size(), '7'));
      EXPECT_EQ(colours_at(static_cast<int>(text.size()) + 1, 25,
                           static_cast<int>(tail.size())),
                c.colours);
    }
  }
}

// Exit asks when the last check found errors, even with nothing unsaved;
// N stays in the menu, Y leaves.
TEST_F(status_row_test, exit_asks_about_the_errors_of_the_last_check) {
  write_file("A.ARE", rooms_into_nothing);
  load_only_file();
  press({down, down, 13, down, down, down, down, 13, 'n'});
  run_until_waiting();
  EXPECT_EQ(headless_text_at(32, 17, 4), "Exit");
  EXPECT_EQ(attribute_at(32, 17), 15);
  headless_reset();
  area.close_area();
  load_only_file();
  press({down, down, 13, down, down, down, down, 13});
  leave_waiting([&] { run_main_menu(area); });
  EXPECT_EQ(headless_text_at(21, 11, 22), "   1 Errors will Stop ");
  EXPECT_EQ(headless_text_at(21, 12, 25), "   the Server. Exit(Y/N)?");
  headless_reset();
  area.close_area();
  load_only_file();
  press({down, down, 13, down, down, down, down, 13, 'y'});
  run_main_menu(area);
  EXPECT_EQ(headless_keys_left(), 0);
}

// The counts are those of the last check of the area as it stands: F2
// after the world around it changed says what it finds now. They are the
// area's own; the errors of the rest of the world (here what the server's
// code needs, said by area.lst) follow in dark grey.
TEST_F(status_row_test, a_later_check_gives_the_row_its_counts) {
  write_file("A.ARE", rooms_into_nothing);
  write_file("area.lst", "A.ARE\n$\n");
  load_only_file();
  press({down, down, 13, down}); // saved, then the ordinary row
  run_until_waiting();
  world_check_result before = check_open_area("A.ARE");
  const std::string text = " A.ARE  area 1";
  const std::string world = "  world: 22 errors";
  EXPECT_EQ(headless_row_text(25),
            padded(text + "  1 error, 2 warnings  F2" + world));
  EXPECT_EQ(colours_at(15, 25, 43),
            "77ccccccc77eeeeeeeeee7777" + std::string(world.size(), '8'));
  // Another file now defines room 999, and the exit leads somewhere.
  write_file("B.ARE", "#AREA {All} B~\n\n#ROOMS\n#999\nEnd~\nC.\n~\n0 0 "
                      "1\nD2\n~\n~\n0 0 100\nS\n#0\n\n#$\n");
  write_file("area.lst", "A.ARE\nB.ARE\n$\n");
  headless_reset();
  press({extended(key_f2), 27});
  run_until_waiting();
  world_check_result now = check_open_area("A.ARE");
  ASSERT_EQ(now.errors, before.errors - 1);
  EXPECT_EQ(headless_row_text(25), padded(text + "  1 warning  F2" + world));
}

// The tail of the counts always shows whole: the file name gives way,
// and what follows the name stays. Without findings of its own the area
// still shows the world's errors.
TEST_F(status_row_test, the_counts_always_show_whole) {
  std::string long_name(70, 'n');
  area.area_number = 42;
  area.file_name = copy_text(long_name.c_str());
  check_counts counts;
  counts.errors = 2;
  counts.world_errors = 1;
  {
    status_row row(area, false, &counts);
    EXPECT_EQ(headless_row_text(25), " " + std::string(40, 'n') +
                                         "  area 42  2 errors  F2  world: 1 "
                                         "error");
    EXPECT_EQ(colours_at(51, 25, 30), "77cccccccc7777" + std::string(16, '8'));
  }
  counts.errors = 0;
  status_row row(area, false, &counts);
  EXPECT_EQ(headless_row_text(25),
            " " + std::string(50, 'n') + "  area 42  F2  world: 1 error");
}

} // namespace
