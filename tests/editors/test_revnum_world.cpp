// Re-vnum beside other files: the hundreds' marks, the question on a
// hundred another file defines, a hundred shared with another file, the
// question about other files' references, the save that patches their
// numbers in place (byte for byte) before the area, all or nothing, and
// an undo or redo after that save.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/records.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "editors/area_keys.h"
#include "editors/delete_question.h"
#include "editors/other_options.h"
#include "editors/revnum_window.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"
#include "ui/bottom_note.h"
#include "ui/textwin.h"

namespace {

// Runs the re-vnum window on area files that refer to each other and compares the files on disk
// before and after a save. Each test starts from a new copy of the world fixture, opens one area,
// moves a hundred by keys and answers the question about the other files. A yes leaves updates
// pending in shared world state, and save_current_area writes them. Texts are compared whole, so a
// change outside the expected places fails.
const int enter = key_enter;
const int esc = key_escape;

const std::string five_in_one = "   Update 5 References in 1 File\n"
                                "   harbour.are\n"
                                "   Update Them(Y/N)?";

// Replaces each "from" once, in order, as a patch must.
std::string
replaced(std::string text,
         const std::vector<std::pair<std::string, std::string>> &changes) {
  // The search goes on behind the last replacement, so new text is not matched again and the
  // changes must be listed in file order. A missing "from" fails the test and returns the text as
  // changed so far.
  size_t at = 0;
  for (const auto &change : changes) {
    at = text.find(change.first, at);
    EXPECT_NE(at, std::string::npos) << change.first;
    if (at == std::string::npos)
      return text;
    text.replace(at, change.first.size(), change.second);
    at += change.second.size();
  }
  return text;
}

// The harbour's references into the city's hundred 30, moved to 31.
const std::vector<std::pair<std::string, std::string>> harbour_moves = {
    {"1 3020 3001", "1 3120 3101"},
    {"M 0 3010 1 4201", "M 0 3110 1 4201"},
    {"G 0 3020 1", "G 0 3120 1"},
    {"3010 1 0 0 0 0", "3110 1 0 0 0 0"}};

class revnum_world_test : public editor_test {
protected:
  // The base fixture is set up first and torn down last, so the world files live within its
  // lifetime.
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
  }
  void TearDown() override {
    // A forced write failure that no write has used up would otherwise strike the next test.
    files_clear_failures();
    clear_world();
    editor_test::TearDown();
  }
  // A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
  void open(const char *name) {
    FILE *stream = fopen(name, "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, name, stream, failure));
  }
  // Opens the city and moves its hundred 30 to 31, answering the
  // question with the key.
  void move_city(int answer) {
    // The city's hundred 30 is row 1, so "1", "31" and Enter set its new number before "V" brings
    // up the question.
    open("city.are");
    press({'1', '3', '1', enter, 'V', answer});
    revnum_window(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
};

TEST_F(revnum_world_test, each_hundred_carries_its_mark) {
  // The forest defines a room of the harbour's hundred too.
  std::string forest = read_file("forest.are");
  // The new room goes in front of the "#0" that ends the rooms, which is why the marker is written
  // again behind it. Vnum 4299 falls into hundred 42, the harbour's. This must happen before the
  // harbour is opened.
  write_file("forest.are", replaced(forest, {{"#0\n\n#RESETS",
                                              "#4299\nA Glade~\n~\n0 0 0\nS\n"
                                              "#0\n\n#RESETS"}}));
  open("harbour.are");
  // '2' is the city's hundred: no entry opens.
  press({'2'});
  leave_waiting([&] { revnum_window(area); });
  // With other files around, the window is wider to make room for the marks from column 45 on.
  // Values move left with their labels, from 53 to 37 for a two-digit hundred.
  expect_frame(4, 3, 77, 9, 3);
  expect_marked(6, 5, "~1~. Change Area Number \"42\" to:", '7', 'b');
  EXPECT_EQ(headless_text_at(6, 6, 30), "2. Change Area Number \"30\" to:");
  // The key of a hundred that belongs to another file has the plain colour, as it cannot be
  // chosen.
  EXPECT_EQ(attribute_at(6, 6), 7);
  expect_shown(37, 5, 43, "42", 'f');
  expect_shown(37, 6, 43, "30", 'f');
  expect_shown(45, 5, 75, "shared with forest", '7');
  expect_shown(45, 6, 75, "city", '7');
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(revnum_world_test, the_own_mark_and_a_hundred_nobody_defines) {
  open("city.are");
  add_reset('D', 5000, 0); // the forest's
  add_reset('D', 7001, 0); // nobody's
  leave_waiting([&] { revnum_window(area); });
  expect_shown(45, 5, 75, "own", '7');
  expect_shown(45, 6, 75, "forest", '7');
  // A hundred without a definition in any file keeps its numbered row, with the mark left blank.
  expect_shown(45, 7, 75, "", '7');
  EXPECT_EQ(headless_text_at(6, 7, 2), "3.");
}

TEST_F(revnum_world_test, yes_patches_the_other_files_at_the_next_save) {
  std::string harbour = read_file("harbour.are");
  std::string forest = read_file("forest.are");
  move_city('Y');
  EXPECT_EQ(messages(), std::vector<std::string>{five_in_one});
  EXPECT_TRUE(world_updates_pending());
  // The yes only records the updates; the disk is untouched until the area itself is saved.
  EXPECT_EQ(read_file("harbour.are"), harbour); // nothing before the save
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), replaced(harbour, harbour_moves));
  // The patched file's former text is kept under the TLV name. The forest has no reference to
  // move, so it gets neither a change nor such a copy.
  EXPECT_EQ(read_file("harbour.TLV"), harbour);
  EXPECT_EQ(read_file("forest.are"), forest);
  EXPECT_FALSE(file_exists("forest.TLV"));
  EXPECT_NE(read_file("city.are").find("#3110"), std::string::npos);
  EXPECT_FALSE(world_updates_pending());
  // The world reads the patched file again.
  EXPECT_EQ(world_room(4200).found->exits[0].to_room, 3101);
}

// Before the save the world's copies show the moved numbers already, and
// a change planned then (a delete's reference) names what they show.
TEST_F(revnum_world_test, the_world_shows_the_moves_before_the_save) {
  std::string harbour = read_file("harbour.are");
  move_city('Y');
  const exit_entry &quay_north = world_room(4200).found->exits[0];
  EXPECT_EQ(quay_north.to_room, 3101);
  EXPECT_EQ(quay_north.key, 3120);
  EXPECT_EQ(world_room(4200).file->lists.shops->keeper, 3110);
  EXPECT_EQ(planned_reference_count(), 5);
  // The temple goes, and with it the quay's way into it.
  fresh_screen();
  press({'y', 'y'});
  util_class util;
  ASSERT_TRUE(ask_delete_room(util, *find_room(3101)));
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "\n   Remove the 2 References\n   (1 in Other Files)(Y/N)?"});
  EXPECT_EQ(world_room(4200).found->exits[0].to_room, -1);
  EXPECT_EQ(planned_reference_count(), 4);
  delete find_room(3101);
  ASSERT_TRUE(save_current_area(area));
  std::vector<std::pair<std::string, std::string>> moves = harbour_moves;
  moves[0].second = "1 3120 -1";
  EXPECT_EQ(read_file("harbour.are"), replaced(harbour, moves));
  EXPECT_EQ(take_menu_note(), "");
}

TEST_F(revnum_world_test, no_leaves_them_and_says_how_many_point_nowhere) {
  std::string harbour = read_file("harbour.are");
  move_city('n');
  EXPECT_EQ(messages(), std::vector<std::string>{five_in_one});
  EXPECT_EQ(headless_text_at(1, 25, 33), " 5 References Now Point Nowhere  ");
  // The city's own records are renumbered even though the other files are left alone.
  EXPECT_NE(find_mob(3110), nullptr);
  EXPECT_FALSE(world_updates_pending());
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), harbour);
  EXPECT_FALSE(file_exists("harbour.TLV"));
}

TEST_F(revnum_world_test, another_key_keeps_the_window_and_changes_nothing) {
  open("city.are");
  // The first Esc answers the question and the second closes the window that is still open.
  press({'1', '3', '1', enter, 'V', esc, esc});
  revnum_window(area);
  EXPECT_EQ(messages(), std::vector<std::string>{five_in_one});
  EXPECT_NE(find_mob(3010), nullptr);
  EXPECT_FALSE(world_updates_pending());
}

TEST_F(revnum_world_test, a_file_changed_since_read_is_read_again_first) {
  std::string harbour = read_file("harbour.are");
  move_city('Y');
  // Another editor moved every byte of the harbour.
  std::string changed = "\n\n" + harbour;
  write_file("harbour.are", changed);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), replaced(changed, harbour_moves));
  // The kept copy is the file as it stood just before the save, with the other editor's change in
  // it.
  EXPECT_EQ(read_file("harbour.TLV"), changed);
}

TEST_F(revnum_world_test, a_file_that_cannot_be_written_saves_nothing) {
  // The forest names the temple too: two files to write.
  std::string forest = read_file("forest.are");
  write_file("forest.are", replaced(forest, {{"0 0 4201", "0 3020 3001"}}));
  forest = read_file("forest.are");
  std::string harbour = read_file("harbour.are");
  std::string city = read_file("city.are");
  open("city.are");
  press({'1', '3', '1', enter, 'V', 'y'});
  revnum_window(area);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"   Update 7 References in 2 Files\n"
                                     "   harbour.are, forest.are\n"
                                     "   Update Them(Y/N)?"});
  fresh_screen();
  files_fail_next_open_write(); // the harbour's new file
  press({' '});
  EXPECT_FALSE(save_current_area(area));
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "\n   harbour.are Cannot be Written.\n   Nothing Saved."});
  EXPECT_EQ(read_file("harbour.are"), harbour);
  EXPECT_EQ(read_file("forest.are"), forest);
  EXPECT_EQ(read_file("city.are"), city);
  EXPECT_FALSE(file_exists("harbour.TLV"));
  EXPECT_FALSE(file_exists("forest.TLV"));
  // A later save writes them all.
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("forest.are"),
            replaced(forest, {{"0 3020 3001", "0 3120 3101"}}));
  EXPECT_EQ(read_file("harbour.are"), replaced(harbour, harbour_moves));
}

TEST_F(revnum_world_test, a_hundred_another_file_defines_asks_when_typed) {
  const struct {
    int answer;
    const char *row; // the city's new hundred afterwards
  } cases[] = {{'y', "42"}, {'Y', "42"}, {'n', "30"}, {'x', "30"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answer);
    area.close_area();
    open("city.are");
    fresh_screen();
    // The harbour's hundred, then the same again: asked once.
    press({'1', '4', '2', enter, c.answer, '1', enter});
    leave_waiting([&] { revnum_window(area); });
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "\n   Area 42 is Used by\n   harbour.are. Use Anyway(Y/N)?"});
    expect_shown(37, 5, 43, c.row, 'f');
  }
  // A hundred no other file defines, and the old one back, ask nothing.
  area.close_area();
  open("city.are");
  fresh_screen();
  press({'1', '4', '4', enter, '1', '3', '0', enter});
  leave_waiting([&] { revnum_window(area); });
  EXPECT_TRUE(messages().empty());
  expect_shown(37, 5, 43, "30", 'f');
}

TEST_F(revnum_world_test, the_question_names_as_many_files_as_fit) {
  // Two more files lead into the temple.
  const std::string leading_in = "#AREA {5 20} Edge~\n\n#ROOMS\n#6000\n"
                                 "A Lane~\nA lane.\n~\n60 0 1\nD1\n~\n~\n"
                                 "0 0 3001\nS\n#0\n\n#$\n";
  write_file("outskirts_of_the_city.are", leading_in);
  std::string old_town = leading_in;
  old_town.replace(old_town.find("#6000"), 5, "#6100");
  write_file("old_town.are", old_town);
  write_file("area.lst", "city.are\nharbour.are\nforest.are\n"
                         "outskirts_of_the_city.are\nold_town.are\n$\n");
  open("city.are");
  press({'1', '3', '1', enter, 'V', esc, esc});
  revnum_window(area);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"   Update 7 References in 3 Files\n"
                                     "   harbour.are, +2 more\n"
                                     "   Update Them(Y/N)?"});

  // One reference: the forest's exit to the pier.
  area.close_area();
  open("harbour.are");
  fresh_screen();
  press({'1', '4', '3', enter, 'V', 'y', esc, esc});
  revnum_window(area);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{" *WARNING*: The Area Numbers you are\n"
                                      " Re-Vnumming to must be Unique or Bad\n"
                                      " Things may happen. Continue(Y/N)?",
                                      "   Update 1 Reference in 1 File\n"
                                      "   forest.are\n"
                                      "   Update Them(Y/N)?"}));
}

// The errors the world check finds in the area files; what the server's
// own code needs (a limbo, the school...) none of these worlds has.
int errors_in_files() {
  int errors = 0;
  world_check_result result = check_folder_world();
  for (const check_finding &finding : result.findings)
    if (finding.error && finding_file(result, finding) != "area.lst")
      errors++;
  return errors;
}

// The server started on the folder: "READY", or "FAIL" and why.
std::string boot_here() {
  std::string command = AREAFORGE_SHARED_DIR "/merc-server/boot . 2>&1";
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return "FAIL no pipe";
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr)
    output += buffer;
  pclose(pipe);
  return output;
}

// Changes a file at the key with that number (counted from 1), as another
// program would while the screen waits.
int keys_seen = 0;
int change_at_key = 0;
void (*change)() = nullptr;
void change_at_its_key() {
  if (++keys_seen == change_at_key && change != nullptr)
    change();
}

// The forest's exit now leads to the temple, with the brass key.
void forest_leads_to_the_temple() {
  FILE *stream = fopen("forest.are", "r");
  std::string forest;
  ASSERT_TRUE(file_read_all(stream, forest));
  fclose(stream);
  forest.replace(forest.find("0 0 4201"), 8, "0 3020 3001");
  stream = fopen("forest.are", "w");
  fputs(forest.c_str(), stream);
  fclose(stream);
}

TEST_F(revnum_world_test, the_question_counts_the_files_as_they_are_at_v) {
  open("city.are");
  keys_seen = 0;
  change_at_key = 5; // "V", after the hundred typed
  change = forest_leads_to_the_temple;
  headless_set_key_observer(change_at_its_key);
  press({'1', '3', '1', enter, 'V'});
  leave_waiting([&] { revnum_window(area); });
  EXPECT_EQ(headless_text_at(21, 10, 39),
            "   Update 7 References in 2 Files      ");
  EXPECT_EQ(headless_text_at(21, 11, 39),
            "   harbour.are, forest.are             ");
}

// A reference that another program adds after the Y moves with the
// others: the plan is worked out at the save.
TEST_F(revnum_world_test, a_reference_added_after_the_plan_moves_too) {
  std::string forest = read_file("forest.are");
  move_city('Y');
  // The street had no reference from other files when the plan was made.
  write_file("forest.are", replaced(forest, {{"0 0 4201", "0 0 3002"}}));
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("forest.are"),
            replaced(forest, {{"0 0 4201", "0 0 3102"}}));
  EXPECT_EQ(read_file("forest.TLV"),
            replaced(forest, {{"0 0 4201", "0 0 3002"}}));
  EXPECT_EQ(errors_in_files(), 0);
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
  EXPECT_EQ(boot_here(), "READY\n");
}

TEST_F(revnum_world_test, a_planned_file_gone_or_unreadable_stops_the_save) {
  const struct {
    const char *what;
    const char *harbour; // null: removed
    const char *message;
  } cases[] = {
      {"gone", nullptr, "\n   harbour.are is Gone.\n   Nothing Saved."},
      {"unreadable", "#AREA {5 20} Harbour~\n\n#BOGUS\n",
       "\n   harbour.are Does not Read\n   (Line #3). Nothing Saved."},
  };
  const std::string harbour = read_file("harbour.are");
  const std::string city = read_file("city.are");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    area.close_area();
    clear_world();
    write_file("harbour.are", harbour);
    write_file("city.are", city);
    // Through the other options, so that the re-vnum is a change to undo.
    open("city.are");
    press({'2', '1', '3', '1', enter, 'V', 'y', esc});
    other_options_window(area);
    ASSERT_EQ(headless_keys_left(), 0);
    if (c.harbour == nullptr)
      unlink("harbour.are");
    else
      write_file("harbour.are", c.harbour);
    fresh_screen();
    press({' '});
    EXPECT_FALSE(save_current_area(area));
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(take_menu_note(),
              " Ctrl-Z of the Re-vnum Drops Its Plan for harbour.are");
    EXPECT_EQ(read_file("city.are"), city);
    EXPECT_FALSE(file_exists("harbour.TLV"));
    EXPECT_TRUE(world_updates_pending());
    // Ctrl-Z of the re-vnum drops the plan; the save then goes through.
    EXPECT_EQ(undo_or_redo(menu_undo_key), " Undone: Re-vnum");
    EXPECT_FALSE(world_updates_pending());
    EXPECT_TRUE(save_current_area(area));
  }
}

// A file that may not be written (read-only) or whose new file fails (a
// full disk): nothing is written, every backup stays as it was.
TEST_F(revnum_world_test, a_neighbour_that_cannot_be_written_saves_nothing) {
  write_file("forest.are",
             replaced(read_file("forest.are"), {{"0 0 4201", "0 3020 3001"}}));
  // The forest first, so that its new file is the first one made.
  write_file("area.lst", "city.are\nforest.are\nharbour.are\n$\n");
  write_file("harbour.TLV", "older harbour");
  write_file("forest.TLV", "older forest");
  const std::string harbour = read_file("harbour.are");
  const std::string forest = read_file("forest.are");
  const std::string city = read_file("city.are");
  const struct {
    const char *what;
    void (*fail)();
  } cases[] = {
      {"read-only", [] { files_fail_open_write_of("forest.are"); }},
      {"full disk", [] { files_fail_writes_after(10); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    area.close_area();
    clear_world();
    move_city('Y');
    fresh_screen();
    press({' '});
    c.fail();
    EXPECT_FALSE(save_current_area(area));
    files_clear_failures();
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "\n   forest.are Cannot be Written.\n   Nothing Saved."});
    EXPECT_EQ(read_file("harbour.are"), harbour);
    EXPECT_EQ(read_file("forest.are"), forest);
    EXPECT_EQ(read_file("city.are"), city);
    EXPECT_EQ(read_file("harbour.TLV"), "older harbour");
    EXPECT_EQ(read_file("forest.TLV"), "older forest");
    EXPECT_TRUE(world_updates_pending());
  }
}

TEST_F(revnum_world_test, two_files_of_one_backup_name_stop_the_save) {
  // "harbour.zone" keeps its backup under harbour.TLV too, as the backup
  // name cuts at the last "." of the base name.
  write_file("harbour.zone",
             replaced(read_file("forest.are"),
                      {{"#5000", "#5100"}, {"0 0 4201", "0 3020 3001"}}));
  write_file("area.lst", "city.are\nharbour.are\nforest.are\n"
                         "harbour.zone\n$\n");
  const std::string harbour = read_file("harbour.are");
  open("city.are");
  press({'1', '3', '1', enter, 'V', 'y', ' '});
  revnum_window(area);
  EXPECT_FALSE(save_current_area(area));
  EXPECT_EQ(messages().back(), "\n   Two Files Share the Backup\n"
                               "   harbour.TLV. Nothing Saved.");
  EXPECT_EQ(read_file("harbour.are"), harbour);
  EXPECT_FALSE(file_exists("harbour.TLV"));
}

std::string room(int vnum, const std::string &exits) {
  return "#" + std::to_string(vnum) + "\nA Room~\nA room.\n~\n44 0 1\n" +
         exits + "S\n";
}

std::string exit_to(int direction, int vnum) {
  return "D" + std::to_string(direction) + "\n~\n~\n0 0 " +
         std::to_string(vnum) + "\n";
}

std::string area_file(const std::string &name, const std::string &rooms) {
  return "#AREA {5 20} " + name + "~\n\n#ROOMS\n" + rooms + "#0\n\n#$\n";
}

// Two files share the hundred 44: the rooms of the one moved stay
// reachable from the other, and its exits into the other stay too.
TEST_F(revnum_world_test, a_shared_hundred_moves_only_the_areas_own_records) {
  write_file("area.lst", "afile.are\nbfile.are\n$\n");
  auto afile = [](int east) {
    return area_file("A", room(4400, exit_to(1, 4401)) +
                              room(4401, exit_to(3, 4400) + exit_to(1, east)));
  };
  auto bfile = [](int hundred) {
    int own = hundred * 100 + 50;
    return area_file("B", room(own, exit_to(2, 4400) + exit_to(0, 4401)) +
                              room(own + 1, exit_to(0, own)));
  };
  write_file("afile.are", afile(4450));
  write_file("bfile.are", bfile(44));
  open("bfile.are");
  press({'1', '4', '5', enter, 'V', 'y'});
  revnum_window(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"   Update 1 Reference in 1 File\n"
                                     "   afile.are\n"
                                     "   Update Them(Y/N)?"});
  room_class *moved = find_room(4550);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->exits[2].to_room, 4400);
  EXPECT_EQ(moved->exits[0].to_room, 4401);
  ASSERT_NE(find_room(4551), nullptr);
  EXPECT_EQ(find_room(4551)->exits[0].to_room, 4550);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("afile.are"), afile(4550));
  EXPECT_EQ(errors_in_files(), 0);
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
  EXPECT_EQ(boot_here(), "READY\n");
}

// Saved, undone and saved again: the other files are as they began; the
// redo saved takes them forward again.
TEST_F(revnum_world_test, an_undo_after_the_save_takes_the_files_back) {
  // The forest names the temple too: two files to write.
  write_file("forest.are",
             replaced(read_file("forest.are"), {{"0 0 4201", "0 3020 3001"}}));
  const std::string harbour = read_file("harbour.are");
  const std::string forest = read_file("forest.are");
  open("city.are");
  press({'2', '1', '2', '5', '0', enter, 'V', 'y', esc});
  other_options_window(area);
  ASSERT_EQ(headless_keys_left(), 0);
  ASSERT_TRUE(save_current_area(area));
  const std::string harbour_moved = read_file("harbour.are");
  const std::string forest_moved = read_file("forest.are");
  EXPECT_EQ(forest_moved, replaced(forest, {{"0 3020 3001", "0 25020 25001"}}));
  EXPECT_EQ(errors_in_files(), 0);
  const std::string follow =
      "Re-vnum (7 References in Other Files Follow at the Next Save)";

  EXPECT_EQ(undo_or_redo(menu_undo_key), " Undone: " + follow);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), harbour);
  EXPECT_EQ(read_file("forest.are"), forest);
  EXPECT_NE(read_file("city.are").find("#3010"), std::string::npos);
  EXPECT_EQ(errors_in_files(), 0);
  EXPECT_FALSE(world_updates_pending());

  EXPECT_EQ(undo_or_redo(menu_redo_key), " Redone: " + follow);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), harbour_moved);
  EXPECT_EQ(read_file("forest.are"), forest_moved);
  EXPECT_NE(read_file("city.are").find("#25010"), std::string::npos);
  EXPECT_EQ(errors_in_files(), 0);
}

// Before a save an undo only drops what was planned, and a redo plans it
// again; an undo and a redo with nothing written in between cancel out.
TEST_F(revnum_world_test, an_undo_before_the_save_drops_the_plan) {
  const std::string harbour = read_file("harbour.are");
  open("city.are");
  press({'2', '1', '3', '1', enter, 'V', 'y', esc});
  other_options_window(area);
  EXPECT_EQ(undo_or_redo(menu_undo_key), " Undone: Re-vnum");
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(undo_or_redo(menu_redo_key),
            " Redone: Re-vnum (5 References in Other Files Follow at the "
            "Next Save)");
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), replaced(harbour, harbour_moves));
  EXPECT_EQ(undo_or_redo(menu_undo_key),
            " Undone: Re-vnum (5 References in Other Files Follow at the "
            "Next Save)");
  EXPECT_EQ(undo_or_redo(menu_redo_key), " Redone: Re-vnum");
  EXPECT_FALSE(world_updates_pending());
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), replaced(harbour, harbour_moves));
}

TEST_F(revnum_world_test, closing_the_area_drops_them) {
  std::string harbour = read_file("harbour.are");
  move_city('Y');
  // Pending updates belong to the open area; if they outlived it, a later save of another area
  // could still patch the harbour.
  area.close_area();
  clear_world();
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(read_file("harbour.are"), harbour);
}

} // namespace
