// "redit", "mload" and "oload": the room and exit editors on the room the
// user stands in, and the new resets with their editors; where the walk's
// lines go on afterwards; and what "rcreate" says when it replaces a way.
#include <string>

#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

const std::string esc = "\x1b";
const std::string incomplete_first_line = "   The Reset is not Complete and";

class redit_test : public walk_test {
protected:
  // Types the line, then the editor's keys, then "quit".
  std::string run(const std::string &line, const std::string &editor_keys) {
    headless_keys(line + "\r");
    headless_keys(editor_keys);
    headless_keys("quit\r");
    walk_through_mode(area);
    EXPECT_EQ(headless_keys_left(), 0);
    return headless_transcript();
  }
  void look(const std::string &line, const std::string &editor_keys) {
    headless_keys(line + "\r");
    headless_keys(editor_keys);
    leave_waiting([&] { walk_through_mode(area); });
  }
  // The transcript of the entry view, one line with its output, and quit.
  static std::string after(const std::string &line, const std::string &output) {
    return std::string(view_300) + prompt + line + "\n" + output + prompt +
           "quit\n";
  }
  // The first screen row that holds the text, 0 for none.
  static int row_of(const std::string &text) {
    for (int row = 1; row <= screen_rows; row++)
      if (headless_row_text(row).find(text) != std::string::npos)
        return row;
    return 0;
  }
  // A full-screen editor's screen gives way to the view from row 2.
  static void expect_view_from_row_two() {
    EXPECT_EQ(headless_row_text(1), std::string(80, ' '));
    EXPECT_EQ(headless_text_at(1, 2, 16), " [300] The Gate ");
    expect_walk_colour(2);
    EXPECT_TRUE(console_cursor_visible());
  }
  // The walk's lines are light grey, whatever an editor drew last.
  static void expect_walk_colour(int row) {
    for (int column = 1; column <= 16; column++)
      EXPECT_EQ(attribute_at(column, row), 7) << column << "," << row;
  }
};

TEST_F(redit_test, redit_opens_the_room_editor_on_a_clear_screen) {
  look("redit", "");
  EXPECT_EQ(headless_text_at(1, 2, 9), "Vnum: 300");
  EXPECT_EQ(headless_text_at(1, 4, 23), "1. Room Title: The Gate");
  EXPECT_EQ(headless_text_at(13, 16, 12), "#301: A Hall");
  EXPECT_EQ(headless_text_at(56, 14, 11), "sign plaque");
  EXPECT_EQ(headless_row_text(3), std::string(80, ' '));
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(redit_test, changes_stay_and_the_view_follows_from_row_two) {
  std::string output = run("redit", "1X" + esc + esc);
  EXPECT_STREQ(find_room(300)->title, "XThe Gate");
  std::string view = view_300;
  view.replace(view.find("The Gate"), 8, "XThe Gate");
  EXPECT_EQ(output, after("redit", view));

  headless_reset();
  look("redit", esc);
  EXPECT_EQ(headless_row_text(1), std::string(80, ' '));
  EXPECT_EQ(headless_text_at(1, 2, 17), " [300] XThe Gate ");
  expect_walk_colour(2);
  EXPECT_TRUE(console_cursor_visible());
}

TEST_F(redit_test, copy_and_delete_keys_only_close_the_room_editor) {
  for (const char *key : {"!", "*"}) {
    headless_reset();
    EXPECT_EQ(run("redit", key), after("redit", view_300)) << key;
    EXPECT_EQ(count_rooms(), 5) << key;
    EXPECT_NE(find_room(300), nullptr) << key;
    EXPECT_EQ(reset_letters(door_resets), "DDDDD") << key;
  }
}

TEST_F(redit_test, redit_with_a_direction_opens_its_exit_over_the_walk) {
  look("redit s", "");
  EXPECT_EQ(headless_text_at(38, 8, 5), "SOUTH");
  EXPECT_EQ(headless_text_at(18, 10, 18), "1. To Room: #302: ");
  EXPECT_EQ(headless_text_at(18, 13, 20), "4. Door Reset: Open ");
  // The walk's lines stand around the window.
  EXPECT_EQ(headless_text_at(1, 1, 16), " [300] The Gate ");
  EXPECT_FALSE(console_cursor_visible());

  headless_reset();
  look("redit d", "");
  EXPECT_EQ(headless_text_at(39, 8, 4), "DOWN");
}

TEST_F(redit_test, after_the_exit_editor_the_walk_goes_on_where_it_was) {
  look("redit n", esc);
  int line = row_of("> redit n");
  ASSERT_GT(line, 1);
  // The view follows on the next row: no screen was cleared, and the
  // window gave back what it covered.
  EXPECT_EQ(headless_text_at(1, line + 1, 16), " [300] The Gate ");
  expect_walk_colour(line + 1);
  EXPECT_EQ(row_of("To Room:"), 0);
  EXPECT_TRUE(console_cursor_visible());
  EXPECT_EQ(console_cursor_column(), 25);

  headless_reset();
  EXPECT_EQ(run("redit north", esc), after("redit north", view_300));
}

TEST_F(redit_test, the_exit_editor_changes_the_door_resets) {
  // South: door type 2 with the resets Open, then Closed; "4" makes the
  // first Closed.
  run("redit s", "4" + esc);
  EXPECT_EQ(reset_letters(door_resets), "DDDDD");
  // Down: door type 9, which the game takes for no door; its reset goes
  // when the window closes. That changed the door: N leaves the way back
  // up as it is.
  headless_reset();
  run("redit d", esc + "n");
  EXPECT_EQ(reset_letters(door_resets), "DDDD");
  for (const reset_class *p = door_resets; p != nullptr; p = p->next)
    EXPECT_FALSE(p->arg1 == 300 && p->arg2 == 5);
  headless_reset();
  std::string output = walk_lines(area, {"south"});
  EXPECT_NE(output.find("* It had been reset to Closed.\n"), std::string::npos);
}

TEST_F(redit_test, mload_makes_its_reset_first_then_opens_its_editor) {
  look("mload", "");
  EXPECT_EQ(headless_text_at(1, 2, 17), "1. Mobile: (None)");
  EXPECT_EQ(headless_text_at(1, 4, 26), "2. To Room: #300: The Gate");
  EXPECT_EQ(headless_text_at(1, 6, 11), "3. Count: 1");
  EXPECT_EQ(reset_letters(mob_resets), "MEEGMEMGMMMMMM");
  EXPECT_FALSE(console_cursor_visible());

  // The first mobile of the list, the hermit, with a rock to carry.
  headless_reset();
  area.close_area();
  build_walk_area(area);
  look("mload", "1\r5C1\r" + esc + esc + esc);
  expect_view_from_row_two();
  EXPECT_EQ(reset_letters(mob_resets), "MEEGMEMGMMMMMMG");
  const reset_class *last = mob_resets;
  while (last->next->next != nullptr)
    last = last->next;
  EXPECT_EQ(last->arg1, 3004);
  EXPECT_EQ(last->arg3, 300);
  EXPECT_EQ(last->next->arg1, 3106);
  EXPECT_NE(headless_transcript().find("A hermit sits here."),
            std::string::npos);
}

TEST_F(redit_test, an_incomplete_load_asks_and_may_delete_itself) {
  struct {
    const char *line;
    const char *answer;
    const char *then; // keys after a "no"
    const char *mob_letters;
    int objects;
  } cases[] = {
      {"mload", "Y", "", "MEEGMEMGMMMMM", 7},
      // '*' asks the same, since from the walk it would delete nothing.
      {"mload", "n", "*y", "MEEGMEMGMMMMM", 7},
      {"mload", "n", "*n\x1bY", "MEEGMEMGMMMMM", 7},
      {"oload", "y", "", "MEEGMEMGMMMMM", 7},
      {"oload", "N", "1\r\x1b", "MEEGMEMGMMMMM", 8},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.answer);
    headless_reset();
    area.close_area();
    build_walk_area(area);
    std::string output = run(c.line, esc + c.answer + c.then);
    EXPECT_EQ(reset_letters(mob_resets), c.mob_letters);
    EXPECT_EQ(static_cast<int>(reset_letters(obj_resets).size()), c.objects);
    // The view comes after the editor whatever became of the reset; a
    // reset that deleted itself leaves the view as it was.
    std::string tail = std::string(prompt) + "quit\n";
    EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
    if (*c.then == '\0') {
      EXPECT_EQ(output, after(c.line, view_300));
    }
  }
}

TEST_F(redit_test, the_question_stands_over_the_load_editor) {
  struct {
    const char *line;
    const char *first_label;
  } cases[] = {{"mload", "1. Mobile: (None)"}, {"oload", "1. Object: (None)"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    headless_reset();
    area.close_area();
    build_walk_area(area);
    look(c.line, esc);
    EXPECT_EQ(character_at(19, 8), 201);
    EXPECT_EQ(attribute_at(19, 8), 4);
    EXPECT_EQ(character_at(61, 14), 188);
    EXPECT_EQ(headless_text_at(21, 11, 32), incomplete_first_line);
    EXPECT_EQ(headless_text_at(21, 12, 35),
              "   will be Deleted.  Continue(Y/N)?");
    EXPECT_EQ(attribute_at(24, 11), 12);
    // The editor stands around it, the walk's lines are gone.
    EXPECT_EQ(headless_text_at(1, 2, 17), c.first_label);
    EXPECT_EQ(attribute_at(1, 2), 11);
    EXPECT_EQ(attribute_at(12, 2), 15);
    EXPECT_EQ(row_of("[300] The Gate"), 0);
  }
}

TEST_F(redit_test, oload_puts_the_object_here) {
  // Objects: the rock (3106) heads the list.
  std::string output = run("oload", "1\r" + esc);
  const reset_class *last = obj_resets;
  while (last->next != nullptr)
    last = last->next;
  EXPECT_EQ(last->command, 'O');
  EXPECT_EQ(last->arg1, 3106);
  EXPECT_EQ(last->arg2, 1);
  EXPECT_EQ(last->arg3, 300);
  std::string line = std::string(prompt) + "oload\n [300] The Gate ";
  EXPECT_NE(output.find(line), std::string::npos);
}

TEST_F(redit_test, rcreate_says_which_way_it_replaced) {
  std::vector<walk_step> steps = {
      {"rcreate e", "Ok.\n"}, // a description without a way
      {"rcreate west",
       "The exit west led to room #399; it now leads to room #306.\nOk.\n"},
      {"rcreate d",
       "The exit down led to room #303; it now leads to room #307.\nOk.\n"},
  };
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
}

} // namespace
