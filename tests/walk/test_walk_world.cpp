// Walking out of the open area into the other files of area.lst: their
// rooms show as a player sees them, marked read only, and the commands
// that would change them refuse.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "editors/way_back.h"
#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

// The harbour is open; the ferryman of the harbour also stands in the
// city's temple, where a brass key of the city lies and a door, locked by
// a reset of the city, leads south.
class walk_world_test : public folder_test {
protected:
  // The city is patched on disk before the harbour is opened, so the walk meets the added resets
  // and the door as part of the file. A failed ASSERT in here makes googletest skip the test's
  // body, but TearDown still runs.
  void SetUp() override {
    folder_test::SetUp();
    copy_demo_lists();
    copy_world_fixture();
    std::string city = read_file("city.are");
    // Serves as the anchor for the new lines. If the fixture no longer held this text, find would
    // return npos and replace would throw, so a changed fixture shows up at once.
    const std::string reset = "M 0 3010 1 3002\n";
    // The anchor is put back in front, as replace takes it out. The M line places mobile 4210,
    // which the harbour defines, in the city's room 3001; the O line lays down the key; the D line
    // sets exit 2 of that room, south, to state 2, which the walk reports as Locked.
    city.replace(city.find(reset), reset.size(),
                 reset + "M 0 4210 1 3001\nO 0 3020 1 3001\nD 0 3001 2 2\n");
    // The exit from the temple to the street. Turning its first number from 0 to 1 makes it a
    // door, without which the D reset would have nothing to lock. The street's exit back stays
    // open, so going north prints no door message.
    const std::string exit = "0 0 3002";
    city.replace(city.find(exit), exit.size(), "1 0 3002");
    write_file("city.are", city);
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
  // Takes things down in the reverse of SetUp, with the base fixture last.
  void TearDown() override {
    clear_world();
    area.close_area();
    folder_test::TearDown();
  }
  // Valid only while the world is loaded, since an empty list has no first element; the tests call
  // it after a walk has gone through the city.
  world_area &city() { return *world.files[0]; }
  area_class area;
};

const std::string quay = " [4200] The Quay <city>\n"
                         "[Exits: north east]\n"
                         "A quay.\n"
                         "The ferryman waits.\n";
// The baker, 3010, is a mobile of the city. The view of a room at home doesn't look into other
// files and calls him missing, while the temple below does show the harbour's ferryman.
const std::string pier = " [4201] The Pier <city>\n"
                         "[Exits: west]\n"
                         "A pier.\n"
                         "(Mobile #3010 - Not in Area)\n";
// The line naming the file appears only in views of rooms outside the open area. The key and the
// ferryman come from the resets SetUp adds.
const std::string temple = " [3001] The Temple Of Mota <inside>\n"
                           "(in city.are: read only)\n"
                           "[Exits: south]\n"
                           "A temple.\n"
                           "A brass key lies here.\n"
                           "The ferryman waits.\n";
const std::string street = " [3002] A Street <city>\n"
                           "(in city.are: read only)\n"
                           "[Exits: north]\n"
                           "A street.\n"
                           "The baker stands here.\n";
const std::string clearing = " [5000] A Clearing <forest>\n"
                             "(in forest.are: read only)\n"
                             "[Exits: south]\n"
                             "A clearing.\n";
const std::string door = "* You just passed through a door of type Door.\n"
                         "* It had been reset to Closed.\n";
const std::string locked = "* You just passed through a door of type Door.\n"
                           "* It had been reset to Locked.\n";
// Names the file of the room stood in, whatever the command was aimed at.
const std::string refused = "That Room is in city.are.\n";

// One walk from the quay out through both other files and home again. The count of a name carries
// on from the open area into the others: the first ferryman is on the quay, the second in the
// temple, and there is no third.
TEST_F(walk_world_test, exits_and_goto_lead_through_the_world) {
  const std::vector<walk_step> steps = {
      {"north", door + temple},
      {"south", locked + street},
      {"north", temple},
      {"look", temple},
      {"goto 5000", clearing},
      // Back home the view is as it always was.
      {"south", pier},
      {"west", quay},
      {"goto 3002", street},
      {"goto 9999", "No such location.\n"},
      // A name is looked for at home first: the pier's baker is no mobile
      // of the harbour, so the city's baker is found.
      {"goto baker", street},
      {"goto ferryman", quay},
      {"goto 2.ferryman", temple},
      {"goto 3.ferryman", "No such location.\n"},
  };
  // walk_lines takes just the typed lines, walk_transcript the outputs too, so the lines are
  // copied out and the two can't drift apart.
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  EXPECT_EQ(walk_lines(area, lines), walk_transcript(quay, steps));
}

// The baker belongs to the city and the ferryman to the harbour, and both can be used from the
// city's rooms. The first poke fails because the search stays within the room: the ferryman is in
// the temple, not in the street.
TEST_F(walk_world_test, looking_killing_and_poking_work_there) {
  const std::vector<walk_step> steps = {
      {"goto 3002", street},
      {"look baker", "*No Mob Look Description*\n"
                     "The baker is in perfect health.\n"
                     "\nYou peek at the inventory:\n     Nothing.\n"},
      {"kill baker", "You *** ANNIHILATE *** the baker!\n"
                     "The baker is DEAD!!\n"
                     "You receive 0 experience points.\n"
                     "You hear the baker's death cry.\n\n"
                     "Lord Brevik resurrects the baker.\n"},
      {"poke ferryman", "They aren't here.\n"},
      {"north", temple},
      {"look key", "A brass key lies here.\n"},
      {"poke ferryman",
       "You poke him in the ribs.\n\n"
       "The ferryman says 'Hello, let me tell you about myself'.\n\n"
       "The ferryman says 'I'm level 5, and my alignment is 0'.\n"
       "The ferryman says 'My action flags are... oh, I don't have any of "
       "those. *sniff*'.\n"
       "The ferryman says 'My affect flags are... oh, I don't have any of "
       "those. *sniff*'.\n"},
  };
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  EXPECT_EQ(walk_lines(area, lines), walk_transcript(quay, steps));
}

// Even "mpurge ferryman" is refused, though the harbour defines him, because the reset that places
// him in the temple is the city's. The transcript alone would not show a change made behind a
// refusal, so the records are checked as well.
TEST_F(walk_world_test, the_other_files_rooms_are_not_changed) {
  const std::vector<walk_step> steps = {
      {"goto 3001", temple},
      {"redit", refused},
      {"redit north", refused},
      {"mload", refused},
      {"oload", refused},
      {"rcreate north", refused},
      {"mpurge all", refused},
      {"mpurge ferryman", refused},
      {"opurge all", refused},
      {"opurge key", refused},
      {"oedit key", "That Object is in city.are.\n"},
      {"south", locked + street},
      {"medit baker", "That Mobile is in city.are.\n"},
  };
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  EXPECT_EQ(walk_lines(area, lines), walk_transcript(quay, steps));
  // The two M resets are the baker's and the added ferryman's, and the O is the key's; a purge
  // that got through would shorten these lists.
  EXPECT_EQ(reset_letters(city().lists.resets[0]), "MM");
  EXPECT_EQ(reset_letters(city().lists.resets[1]), "O");
  EXPECT_EQ(count_rooms(), 2); // the harbour's own
  // Still without a destination; rcreate north would have set one.
  EXPECT_EQ(world_room(3001).found->exits[0].to_room, 0);
}

TEST_F(walk_world_test, an_open_area_mobile_is_edited_anywhere) {
  // After medit opens, 4 picks the level, 42 and Enter set it, and Esc goes back to the walk,
  // which prints the temple again.
  headless_keys("goto 3001\rmedit ferryman\r442\r\x1bquit\r");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(find_mob(4210)->level, 42);
  EXPECT_EQ(headless_transcript(),
            walk_transcript(
                quay, {{"goto 3001", temple}, {"medit ferryman", temple}}));
}

TEST_F(walk_world_test, the_file_line_is_cyan_under_the_title) {
  // No "quit" is typed, so the walk is still waiting at its prompt and the room is on the screen
  // to be read.
  headless_keys("goto 3001\r");
  leave_waiting([&] { walk_through_mode(area); });
  const std::string line = "(in city.are: read only)";
  // Rows count from 1. If the line isn't found the loop ends at 26, and the ASSERT stops the test
  // before that row is used.
  int row = 1;
  while (row <= 25 && headless_text_at(1, row, line.size()) != line)
    row++;
  ASSERT_LE(row, 25);
  EXPECT_EQ(headless_text_at(1, row - 1, 16), " [3001] The Temp");
  // One column more than the text is read, so the expected string is 24 times 3 and then a 7: the
  // colour must stop where the line does.
  EXPECT_EQ(colours_at(1, row, line.size() + 1),
            std::string(line.size(), '3') + "7");
  EXPECT_EQ(colours_at(1, row + 1, 6), "777777");
}

// The pier's gate north to the street, locked, with the way back planned
// for the city: the walk goes through it and back before any save.
TEST_F(walk_world_test, the_planned_way_back_is_walked_before_the_save) {
  // Has to come before the edits, so that the history knows the state Ctrl-Z returns to.
  start_area_history(area, true);
  // Hides the text constant of the same name within this test; the view expected here is pier_now.
  room_class &pier = *find_room(4201);
  pier.exits[0].to_room = 3002;
  pier.exits[0].door_type = 1;
  // The same fields as the D line in SetUp: room 4201, direction 0 for north, state 2 for locked.
  reset_class *state = append_reset('D');
  state->arg1 = 4201;
  state->arg2 = 0;
  state->arg3 = 2;
  // Queued first, because the offer reads its answer while it runs.
  headless_keys("y");
  offer_way_back(pier, 0, 0);
  ASSERT_TRUE(world_updates_pending());
  // Closes the change as one step under the name the undo message prints. It comes after the offer
  // so that a single Ctrl-Z takes back both the exit and the plan.
  note_area_change("Edit Room #4201");
  const std::string pier_now = " [4201] The Pier <city>\n"
                               "[Exits: north west]\n"
                               "A pier.\n"
                               "(Mobile #3010 - Not in Area)\n";
  const std::string street_now = " [3002] A Street <city>\n"
                                 "(in city.are: read only)\n"
                                 "[Exits: north south]\n"
                                 "A street.\n"
                                 "The baker stands here.\n";
  // Both directions print the locked door: the planned way back brings its own door and state,
  // though city.are has not been written.
  const std::vector<walk_step> steps = {
      {"east", pier_now},
      {"north", locked + street_now},
      {"south", locked + pier_now},
  };
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  EXPECT_EQ(walk_lines(area, lines), walk_transcript(quay, steps));
  // Ctrl-Z while standing in the street takes the plan and its exit back;
  // the walk stands in the street as the city is read again.
  headless_reset();
  headless_keys("goto 3002\r\x1a\rquit\r");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  // The message must be followed directly by the street's old view, the one without the south
  // exit.
  EXPECT_NE(headless_transcript().find("Undone: Edit Room #4201\n" + street),
            std::string::npos)
      << headless_transcript();
  EXPECT_FALSE(world_updates_pending());
}

} // namespace
