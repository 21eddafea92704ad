// The way back into a room of another file of area.lst: the question on
// leaving the exit editor, the exit and door reset planned for that file
// and shown by the world at once, written with the next save byte for
// byte, dropped by leaving without saving, undone and redone before and
// after a save, and left out (with a note) when it no longer fits.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/records.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "editors/area_keys.h"
#include "editors/exit_editor.h"
#include "editors/revnum_window.h"
#include "tests/editors/editor_fixture.h"
#include "ui/bottom_note.h"
#include "ui/textwin.h"

namespace {

const int enter = key_enter;
const int esc = key_escape;

const char *const into_city =
    "\n   Make the Way Back in\n   city.are too(Y/N)?";

std::string replaced(std::string text, const std::string &from,
                     const std::string &to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// The city as the way back from the harbour's pier leaves it: the
// street's exit south to the pier, locked by a reset at the head of the
// city's resets.
std::string with_way_back(const std::string &city) {
  std::string street = "0 0 3001\nS\n";
  std::string with_exit =
      city.substr(0, city.find("#3002")) +
      replaced(city.substr(city.find("#3002")), street,
               "0 0 3001\nD2\n\n~\ngate~\n1 3020 4201\nS\n");
  return replaced(with_exit, "#RESETS\n",
                  "#RESETS\nD 0 3002 2 2  * A Street\n");
}

// The server started on the folder: "READY", or "FAIL" and why.
std::string boot_here() {
  FILE *pipe = popen(AREAFORGE_SHARED_DIR "/merc-server/boot . 2>&1", "r");
  if (pipe == nullptr)
    return "FAIL no pipe";
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr)
    output += buffer;
  pclose(pipe);
  return output;
}

// The harbour is open. Its pier gets a gate north, with the city's brass
// key and a locked door reset, pointed at a room of the city through the
// picker.
class way_back_world_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
    city = read_file("city.are");
    open();
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
  void open() {
    area.close_area();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
  room_class &pier() { return *find_room(4201); }
  // The gate north to the room, then the answer (0: none expected).
  void point_gate_at(const char *vnum, int answer) {
    exit_entry &north = pier().exits[0];
    north.door_type = 1;
    north.key = 3020;
    north.keywords = copy_text("gate");
    add_reset('D', 4201, 2)->arg2 = 0;
    std::vector<int> keys = {'1'};
    for (const char *digit = vnum; *digit != '\0'; digit++)
      keys.push_back(*digit);
    keys.push_back(enter);
    keys.push_back(esc);
    if (answer != 0)
      keys.push_back(answer);
    press(keys);
    exit_editor(pier(), 0);
    EXPECT_EQ(headless_keys_left(), 0);
    note_area_change("Edit Room #4201");
  }
  const exit_entry &street_south() { return world_room(3002).found->exits[2]; }
  std::string city;
};

TEST_F(way_back_world_test, esc_asks_for_the_way_back_in_the_other_file) {
  const struct {
    const char *what;
    const char *vnum;
    int answer;
    bool asked, planned;
  } cases[] = {
      {"yes", "3002", 'y', true, true},
      {"no", "3002", 'n', true, false},
      {"another key", "3002", 'x', true, false},
      // The temple's way south leads to the street.
      {"the exit there leads elsewhere", "3001", 0, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open();
    fresh_screen();
    point_gate_at(c.vnum, c.answer);
    EXPECT_EQ(pier().exits[0].to_room, atoi(c.vnum));
    EXPECT_EQ(messages(), c.asked ? std::vector<std::string>{into_city}
                                  : std::vector<std::string>{});
    EXPECT_EQ(world_updates_pending(), c.planned);
    EXPECT_EQ(street_south().to_room, c.planned ? 4201 : 0);
    // Nothing is written before the save.
    EXPECT_EQ(read_file("city.are"), city);
  }
}

TEST_F(way_back_world_test, the_world_shows_the_planned_exit_and_door_reset) {
  point_gate_at("3002", 'y');
  const exit_entry &south = street_south();
  EXPECT_EQ(south.to_room, 4201);
  EXPECT_EQ(south.door_type, 1);
  EXPECT_EQ(south.key, 3020);
  EXPECT_STREQ(south.keywords, "gate");
  EXPECT_EQ(planned_file_count(), 1);
  const reset_class *door = world.files[0]->lists.resets[3];
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->arg1, 3002);
  EXPECT_EQ(door->arg2, 2);
  EXPECT_EQ(door->arg3, 2);
  // Read again, the file shows them still.
  read_world_area(*world.files[0]);
  EXPECT_EQ(street_south().to_room, 4201);
}

TEST_F(way_back_world_test, a_save_writes_it_byte_for_byte_and_boots) {
  std::string forest = read_file("forest.are");
  point_gate_at("3002", 'y');
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"), with_way_back(city));
  EXPECT_EQ(read_file("city.TLV"), city);
  EXPECT_EQ(read_file("forest.are"), forest);
  EXPECT_FALSE(file_exists("forest.TLV"));
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(take_menu_note(), "");
  EXPECT_EQ(street_south().to_room, 4201); // as the file now holds it
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
  EXPECT_EQ(boot_here(), "READY\n");
}

TEST_F(way_back_world_test, without_a_door_there_is_no_door_reset) {
  press({'1', '3', '0', '0', '2', enter, esc, 'y'});
  exit_editor(pier(), 0);
  ASSERT_TRUE(save_current_area(area));
  std::string street = "0 0 3001\nS\n";
  size_t at = city.find(street, city.find("#3002"));
  std::string expected = city;
  expected.replace(at, street.size(), "0 0 3001\nD2\n\n~\n~\n0 0 4201\nS\n");
  EXPECT_EQ(read_file("city.are"), expected);
}

TEST_F(way_back_world_test, leaving_without_saving_drops_it) {
  point_gate_at("3002", 'y');
  open(); // the harbour loaded again, unsaved
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(street_south().to_room, 0);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"), city);
  EXPECT_FALSE(file_exists("city.TLV"));
}

TEST_F(way_back_world_test, undo_and_redo_before_and_after_a_save) {
  const std::string follows =
      " (Changes in 1 Other File Follow at the Next Save)";
  point_gate_at("3002", 'y');
  // Before the save: undo drops the plan, redo plans it again.
  EXPECT_EQ(undo_or_redo(menu_undo_key), " Undone: Edit Room #4201");
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(street_south().to_room, 0);
  EXPECT_EQ(undo_or_redo(menu_redo_key), " Redone: Edit Room #4201" + follows);
  EXPECT_EQ(street_south().to_room, 4201);
  ASSERT_TRUE(save_current_area(area));
  const std::string written = with_way_back(city);
  ASSERT_EQ(read_file("city.are"), written);
  // After it: the undo plans the lines out again, the redo back in.
  EXPECT_EQ(undo_or_redo(menu_undo_key), " Undone: Edit Room #4201" + follows);
  EXPECT_TRUE(world_updates_pending());
  EXPECT_EQ(street_south().to_room, 0);
  EXPECT_EQ(world.files[0]->lists.resets[3], nullptr);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"), city);
  EXPECT_EQ(read_file("city.TLV"), written);
  EXPECT_EQ(undo_or_redo(menu_redo_key), " Redone: Edit Room #4201" + follows);
  EXPECT_EQ(street_south().to_room, 4201);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"), written);
  EXPECT_FALSE(world_updates_pending());
}

// A re-vnum after the way back moves the number in the lines planned as
// it moves the file's own: one save writes both.
TEST_F(way_back_world_test, a_revnum_moves_the_planned_exit_too) {
  std::string forest = read_file("forest.are");
  point_gate_at("3002", 'y');
  // The harbour's hundred 42 to 43, past the warning for two hundreds and
  // with the other files' references.
  press({'1', '4', '3', enter, 'V', 'y', 'y'});
  revnum_window(area);
  EXPECT_EQ(headless_keys_left(), 0);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"),
            replaced(with_way_back(city), "1 3020 4201", "1 3020 4301"));
  EXPECT_EQ(read_file("city.TLV"), city);
  EXPECT_EQ(read_file("forest.are"), replaced(forest, "0 0 4201", "0 0 4301"));
}

TEST_F(way_back_world_test, a_plan_that_no_longer_fits_is_not_made) {
  point_gate_at("3002", 'y');
  // Another program gives the street a way south meanwhile.
  std::string street = "0 0 3001\nS\n";
  std::string changed = city;
  changed.replace(changed.find(street, changed.find("#3002")), street.size(),
                  "0 0 3001\nD2\n~\n~\n0 0 3001\nS\n");
  write_file("city.are", changed);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("city.are"), changed);
  EXPECT_FALSE(file_exists("city.TLV"));
  EXPECT_EQ(take_menu_note(), " Not Made: 2 Planned Changes that No Longer "
                              "Fit (city.are, Exit Used Now)");
  EXPECT_FALSE(world_updates_pending());
  // One change alone says what it was.
  copy_world_fixture();
  open();
  press({'1', '3', '0', '0', '2', enter, esc, 'y'});
  exit_editor(pier(), 0);
  write_file("city.are", changed);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(take_menu_note(),
            " Not Made in city.are: the Exit South of #3002 (Exit Used Now)");
}

} // namespace
