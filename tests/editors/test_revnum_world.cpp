// Re-vnum beside other files: the hundreds' marks, the question about
// other files' references, and the save that patches their numbers in
// place (byte for byte) before the area, all or nothing.
#include <cstdlib>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/records.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "editors/revnum_window.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

// Runs the re-vnum window on area files that refer to each other and compares the files on disk
// before and after a save. Each test starts from a new copy of the world fixture, opens one area,
// moves a hundred by keys and answers the question about the other files. A yes leaves updates
// pending in shared world state, and save_current_area writes them. Texts are compared whole, so a
// change outside the expected places fails.
const int enter = key_enter;
const int esc = key_escape;

// The number counts single vnums, not lines: the four changes in harbour_moves hold five of them.
const std::string five_in_one =
    "\n   Update 5 References\n   in 1 Other Files(Y/N)?";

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
  // This adds two references into hundred 30, which brings the count from 5 to 7 and the files
  // from 1 to 2.
  write_file("forest.are", replaced(forest, {{"0 0 4201", "0 3020 3001"}}));
  forest = read_file("forest.are");
  std::string harbour = read_file("harbour.are");
  std::string city = read_file("city.are");
  open("city.are");
  press({'1', '3', '1', enter, 'V', 'y'});
  revnum_window(area);
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "\n   Update 7 References\n   in 2 Other Files(Y/N)?"});
  fresh_screen();
  // The failure hits one opening only. The harbour is written first, so the forest and the city
  // must not have been touched when it strikes.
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
