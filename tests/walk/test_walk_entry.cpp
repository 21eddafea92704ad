// Entering and leaving walk-through mode, the typed line on screen, and
// output that depends on the list files or the cursor.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

using walk_entry_test = folder_test;

// The message boxes of the entry wait for one key each; a walk that ends
// there has used exactly the keys given and printed nothing.
TEST_F(walk_entry_test, refuses_without_an_open_area) {
  // A fresh area object has no number set, and that is what counts as no open area.
  area_class area;
  // With no key scripted the message box is still waiting when control comes back, so its text can
  // be read off the screen.
  leave_waiting([&area] { walk_through_mode(area); });
  EXPECT_NE(headless_screen_text().find("No Area Created or Loaded."),
            std::string::npos);

  // The second visit gets one key, which closes the box. Were "y" taken as consent to create
  // something, room_list would not stay null.
  headless_reset();
  headless_keys("y");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(headless_transcript(), "");
  EXPECT_EQ(room_list, nullptr);
}

// Setting the area number is what makes the area count as open. With the room list empty, the
// entry then asks its question, and nothing may be created before it is answered.
TEST_F(walk_entry_test, offers_a_room_when_there_is_none) {
  area_class area;
  area.area_number = 4;
  leave_waiting([&area] { walk_through_mode(area); });
  std::string screen = headless_screen_text();
  EXPECT_NE(screen.find("No Rooms have been Created yet."), std::string::npos);
  EXPECT_NE(screen.find("Create one(Y/N)?"), std::string::npos);
  EXPECT_EQ(room_list, nullptr);
}

TEST_F(walk_entry_test, other_answers_than_yes_leave_the_area_alone) {
  area_class area;
  area.area_number = 4;
  // Enter is no default for yes: it declines like "n" or an unrelated letter. One key each is
  // enough, so no further box follows.
  for (const char *key : {"n", "N", "q", "\r"}) {
    SCOPED_TRACE(key);
    headless_keys(key);
    walk_through_mode(area);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(room_list, nullptr);
  }
  EXPECT_EQ(headless_transcript(), "");
}

// Both cases of the letter are accepted. The first room takes the first vnum of the area, 4 times
// 100, and the walk begins in it at once.
TEST_F(walk_entry_test, yes_makes_the_first_room_and_shows_it) {
  copy_demo_lists();
  for (const char *key : {"y", "Y"}) {
    SCOPED_TRACE(key);
    // Clears the screen and transcript of the pass before, so that the text compared below belongs
    // to this key alone.
    headless_reset();
    area_class area;
    area.area_number = 4;
    // This key must be queued before walk_lines runs, since the question comes before the first
    // prompt.
    headless_keys(key);
    std::string text = walk_lines(area, {});
    // With no lines to type, the transcript is the view of the room, one prompt and the closing
    // quit.
    EXPECT_EQ(text, " [400] A Room <city>\n[Exits: none]\nYou see an empty "
                    "room.\n" +
                        std::string(prompt) + "quit\n");
    ASSERT_NE(room_list, nullptr);
    EXPECT_EQ(room_list->vnum, 400);
    EXPECT_EQ(room_list->next, nullptr);
    EXPECT_STREQ(room_list->title, "A Room");
    EXPECT_STREQ(room_list->description, "You see an empty room.");
    // Without this the pass for "Y" would find room 400 still on the global list and would not be
    // asked.
    clear_records();
  }
}

TEST_F(walk_entry_test, no_free_vnum_for_the_first_room) {
  area_class area;
  // 328 times 100 is 32800, while a 16-bit vnum ends at 32767.
  area.area_number = 328; // its hundred lies beyond the last vnum
  // Answers the question; the box with the refusal then waits for a key that is not there.
  headless_keys("y");
  leave_waiting([&area] { walk_through_mode(area); });
  EXPECT_NE(headless_screen_text().find("No Free Vnum is Left for a Room."),
            std::string::npos);
  EXPECT_EQ(room_list, nullptr);

  headless_reset();
  // The first key answers the question and the second closes the box. The walk must then end
  // without a prompt, which the empty transcript shows.
  headless_keys("y"
                "x");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(room_list, nullptr);
  EXPECT_EQ(headless_transcript(), "");
}

// The entry does not search for a room: it takes whatever is first on the list. Constructing a
// room links it in at the head, so the pointers need not be kept, and clear_records empties the
// list again.
TEST_F(walk_entry_test, starts_at_the_head_of_the_room_list) {
  copy_demo_lists();
  area_class area;
  area.area_number = 3;
  new room_class(302);
  new room_class(301); // made last, so at the head
  std::string text = walk_lines(area, {});
  EXPECT_EQ(text.substr(0, 7), " [301] ");
  clear_records();
}

using walk_screen_test = walk_test;

// The script has no quit, so the walk runs out of keys at the next prompt and throws. That leaves
// the screen as the user would see it, which a regular exit would have cleared.
TEST_F(walk_screen_test, entry_prompt_and_quit_on_screen) {
  headless_keys("look guard\r");
  EXPECT_THROW(walk_through_mode(area), headless_script_exhausted);
  // The equipment line puts the object at column 25 of its row.
  int row = 1;
  // The row depends on how far the text has scrolled, so it is searched for. If nothing matches,
  // row ends at 26 and the assertion below stops the test before it reads past the screen.
  while (row <= 25 && headless_text_at(1, row, 13) != "<Worn - Body>")
    row++;
  ASSERT_LE(row, 25) << headless_screen_text();
  // "<Worn - Body>" takes 13 columns, so columns 14 to 24 are blank and the object begins at 25.
  EXPECT_EQ(headless_text_at(14, row, 11), std::string(11, ' '));
  EXPECT_EQ(headless_text_at(25, row, 8), "(Invis) ");
  // That line is long enough to wrap; the next one is short.
  row += 2;
  EXPECT_EQ(headless_text_at(1, row, 35),
            "<Worn - Wielded>        (Object #31");
  // The prompt waits on the last row for the next line.
  EXPECT_EQ(headless_text_at(1, console_cursor_row(), 24),
            "<1000hp 1000ma 1000mv > ");
  // The prompt is 24 characters long, so the cursor stands right behind it.
  EXPECT_EQ(console_cursor_column(), 25);

  headless_keys("quit\r");
  walk_through_mode(area); // a fresh visit, from the entry to quit
  // Leaving by quit hides the cursor and blanks all 25 rows of 80 columns.
  EXPECT_FALSE(console_cursor_visible());
  for (int r = 1; r <= 25; r++)
    EXPECT_EQ(headless_row_text(r), std::string(80, ' ')) << r;
}

TEST_F(walk_screen_test, long_wear_location_is_overwritten_from_column_25) {
  // Replaces the copied list by a single entry, giving location 5, where the breastplate is worn,
  // a name too long for its column.
  write_file("WEARLOC.LST", "Floating Around The Head Far~ 5\nEND~\n");
  headless_keys("look guard\r");
  EXPECT_THROW(walk_through_mode(area), headless_script_exhausted);
  int row = 1;
  while (row <= 25 && headless_text_at(1, row, 8) != "<Worn - ")
    row++;
  ASSERT_LE(row, 25) << headless_screen_text();
  // "<Worn - " and "Floating Around " fill columns 1 to 24. The object is written from column 25
  // whatever stands there, so "The Head Far>" disappears on screen.
  EXPECT_EQ(headless_text_at(1, row, 45),
            "<Worn - Floating Around (Invis) (Red Aura) (M");
  // The transcript keeps the characters in the order they were printed, so the full name is still
  // there, followed directly by the object.
  EXPECT_NE(headless_transcript().find("<Worn - Floating Around The Head "
                                       "Far>(Invis) (Red Aura)"),
            std::string::npos);
  // A location the list does not hold is "unknown".
  EXPECT_NE(headless_transcript().find("<Worn - unknown>(Object #3199"),
            std::string::npos);
}

TEST_F(walk_screen_test, line_holds_56_characters_and_can_be_edited) {
  // The first line is four keys too long. In the second, Backspace removes the wrong "x" before
  // the "o". In the third, "look" and 52 blanks already make 56 characters.
  std::vector<std::string> typed = {std::string(60, 'x'), "gotx\bo 304",
                                    "look" + std::string(52, ' ') + "guard"};
  // The echo shows what the line holds: 56 keys, Backspace's key gone, and
  // "guard" past the end never reaches the command.
  std::vector<walk_step> seen = {{std::string(56, 'x'), "Huh?\n"},
                                 {"goto 304", view_304},
                                 {"look" + std::string(52, ' '), view_304}};
  EXPECT_EQ(walk_lines(area, typed), walk_transcript(view_300, seen));
}

TEST_F(walk_screen_test, a_typed_tab_separates_words_and_shows_as_a_blank) {
  // "goto\t304" moves; 55 characters and a tab fill the 56 of the line.
  std::vector<std::string> typed = {"goto\t304", std::string(55, 'x') + "\tz"};
  std::vector<walk_step> seen = {{"goto 304", view_304},
                                 {std::string(55, 'x') + " ", "Huh?\n"}};
  EXPECT_EQ(walk_lines(area, typed), walk_transcript(view_300, seen));
}

// A control character of a text (a file made elsewhere) shows as its
// glyph in its cell, as on the other screens: a carriage return neither
// goes back to the start of the row nor overwrites what stands there.
TEST_F(walk_screen_test, control_characters_of_a_text_show_as_glyphs) {
  room_class *gate = find_room(300);
  replace_text(gate->title, "Hall\rX");
  replace_text(gate->description, "Stone\r\x1b\twall");
  headless_keys("");
  EXPECT_THROW(walk_through_mode(area), headless_script_exhausted);
  EXPECT_EQ(headless_text_at(1, 1, 19), " [300] Hall\rX [DARK");
  EXPECT_EQ(headless_text_at(1, 3, 13), "Stone\r\x1b\twall ");
}

TEST_F(walk_screen_test, typed_line_fills_the_prompt_row) {
  headless_keys(std::string(70, 'y'));
  EXPECT_THROW(walk_through_mode(area), headless_script_exhausted);
  int row = console_cursor_row();
  EXPECT_EQ(headless_row_text(row),
            "<1000hp 1000ma 1000mv > " + std::string(56, 'y'));
}

// The same area as in the other walks, but in a folder without list files.
class walk_without_lists_test : public walk_test {
protected:
  void SetUp() override {
    walk_test::SetUp();
    // Has to follow the base SetUp, which puts the list files in place.
    ASSERT_EQ(system("rm -f *.LST"), 0);
  }
};

TEST_F(walk_without_lists_test, names_report_the_missing_files) {
  std::string gate = view_300;
  // 24 is the length of the text replaced. With the file gone a single message stands for both
  // flags, and another for the sector.
  gate.replace(gate.find(" [DARK] [INDOORS] <city>"), 24,
               " *File 'rflags.lst' couldn't be opened* *File 'sectors.lst' "
               "couldn't be opened*");
  std::string hall = view_301;
  hall.replace(hall.find(" <UNKNOWN>"), 10,
               " *File 'rflags.lst' couldn't be opened* *File 'sectors.lst' "
               "couldn't be opened*");
  // The message takes the place of the name, and the text around it depends on where it is used.
  // For the flags of a mobile it ends the sentence with no closing quote or line break, so the
  // next sentence follows on the same line; for a wear location and a door type the surrounding
  // text goes on as usual.
  std::vector<walk_step> steps = {
      {"poke captain",
       "You poke her in the ribs.\n\n"
       "The captain says 'Hello, let me tell you about myself'.\n\n"
       "The captain says 'I'm level 20, and my alignment is 350'.\n"
       "The captain says 'My action flags  *File 'ACTIONS.LST' couldn't be "
       "opened*The captain says 'My affect flags  *File 'AFFECTS.LST' "
       "couldn't be opened*"},
      {"look captain",
       "*No Mob Look Description*\n"
       "The captain is in perfect health.\n"
       "\nThe captain is using:\n"
       "<Worn -  *File 'wearloc.lst' couldn't be opened*>(Glowing) a gold "
       "coin\n"
       "\nYou peek at the inventory:\n     Nothing.\n"},
      {"north", "* You just passed through a door of type  *File 'doors.lst' "
                "couldn't be opened*.\n* It had been reset to Locked.\n" +
                    hall}};
  EXPECT_EQ(walk(steps), walk_transcript(gate, steps));
}

// Two kinds of damage are tried: an entry with a letter where its number belongs, and a named pipe
// in place of a file. Opening a pipe to read normally blocks until something writes to it, so this
// test could hang if the pipe were opened like a regular file.
TEST_F(walk_screen_test, a_list_file_broken_mid_walk_counts_as_missing) {
  write_file("SECTORS.LST", "Town Square~ x\nEND~\n");
  // mkfifo fails when the name already exists, so the copied file has to go first.
  ASSERT_EQ(unlink("RFLAGS.LST"), 0);
  ASSERT_EQ(mkfifo("RFLAGS.LST", 0644), 0);
  std::string text = walk_lines(area, {"rcreate north"});
  EXPECT_EQ(text.substr(0, text.find('\n')),
            " [300] The Gate *File 'rflags.lst' couldn't be opened* *File "
            "'sectors.lst' couldn't be opened*");
  // The walk went on, and what it changed is in the area to be saved.
  room_class *gate = find_room(300);
  ASSERT_NE(gate, nullptr);
  // The vnum is read from the exit instead of being fixed here, as the test is about the room
  // surviving, not its number.
  int16_t made = gate->exits[0].to_room;
  EXPECT_GT(made, 0);
  EXPECT_NE(find_room(made), nullptr);
  // The area owns its file name on the C heap, so the old string is freed before a new heap copy
  // takes its place.
  free(area.file_name);
  area.file_name = copy_text("SAVED.ARE");
  ASSERT_TRUE(save_area(area));
  // A saved room begins with "#" and its vnum on a line of its own.
  EXPECT_NE(read_file("SAVED.ARE").find("#" + std::to_string(made) + "\n"),
            std::string::npos);
}

// Two walks run in the same process with the files rewritten in between. The second must show the
// new names, which it could not do if names were kept from the first.
TEST_F(walk_screen_test, names_are_read_afresh_at_each_use) {
  std::string text = walk_lines(area, {});
  EXPECT_EQ(text.substr(0, text.find('\n')),
            " [300] The Gate [DARK] [INDOORS] <city>");
  write_file("SECTORS.LST", "Town Square~ 1\nEND~\n");
  // "end" in small letters is an ordinary entry.
  write_file("RFLAGS.LST", "Indoors~ 8\nDark~ 1\nend~ 9\nEND~\n");
  headless_reset();
  text = walk_lines(area, {});
  // Flags appear in the order of the file, so Indoors now precedes Dark. The entry "end" has 9,
  // the sum of the other two values, and is printed as well; had it ended the list, [END] would be
  // missing.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            " [300] The Gate [INDOORS] [DARK] [END] <town square>");
}

} // namespace
