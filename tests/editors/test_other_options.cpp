// The other options window: its frame, labels and the file name, a new
// name through the name check, the refusal to leave without a name,
// re-vnum from key 2 and the rotation that is only announced.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editors/other_options.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

const int enter = key_enter;
const int esc = key_escape;

// The boxes are compared as whole texts, so the leading line breaks, the padding blanks and the
// spelling here must match what the window sends.
const std::string illegal = "\n        Illegal Filename.";
const std::string too_long = "\n     Illegal Filename.  Too Long.";
const std::string use_anyway = " A File with the Name Already Exsists.\n"
                               "           Use Anyway(Y/N)?";
const std::string must_choose = "\n   You Must Choose a Valid Filename.";

class other_options_test : public editor_test {
protected:
  // The base set-up runs first. Each test then starts with a name in place, because the window
  // refuses Esc without one and run would not come back.
  void SetUp() override {
    editor_test::SetUp();
    area.file_name = copy_text("HARBOUR.ARE");
  }
  void look() {
    leave_waiting([&] { other_options_window(area); });
  }
  // For runs that go to the end: the keys must finish with an Esc at a moment when the area has a
  // name. Tests that leave the window open use look.
  void run() {
    other_options_window(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // The name is owned by the area and released with free, so it has to be replaced by a fresh
  // copy. Null gives an area without a name, and calling this again on such an area is fine
  // because free accepts null.
  void set_file_name(const char *name) {
    free(area.file_name);
    area.file_name = copy_text(name);
  }
};

TEST_F(other_options_test, window_labels_and_file_name) {
  look();
  expect_frame(22, 10, 59, 16, 5);
  expect_marked(24, 12, "~1~. Change Filename:", 'd', 'f');
  expect_marked(24, 13, "~2~. Re-Vnum Area", 'd', 'f');
  expect_marked(24, 14, "~3~. Rotate Area", 'd', 'f');
  expect_shown(44, 12, 57, "HARBOUR.ARE", 'f');
  // Columns 43 and 58 lie just outside the name's field, 44 to 57, and must keep colour 13, the
  // 'd' of the labels, so the field's colour may not spill over.
  EXPECT_EQ(attribute_at(43, 12), 13);
  EXPECT_EQ(attribute_at(58, 12), 13);
  fresh_screen();
  set_file_name(nullptr);
  look();
  expect_shown(44, 12, 57, "", 'f');
}

TEST_F(other_options_test, key_1_puts_the_typed_name_through_the_check) {
  write_file("OLD.ARE", "#AREA old~\n#$\n");
  // The name is put in capitals, and what follows its dot gives way to ARE, so new.txt becomes
  // NEW.ARE. Eight characters before the dot pass and nine are refused. The answers are a space
  // for a refusal box and a letter for the question about an existing file.
  struct {
    const char *typed; // after the old name was deleted
    std::vector<int> answers;
    const char *name; // null: refused
    std::vector<std::string> messages;
  } cases[] = {
      {"harbour2", {}, "HARBOUR2.ARE", {}},
      {"new.txt", {}, "NEW.ARE", {}},
      {"eightchr", {}, "EIGHTCHR.ARE", {}},
      {"ninechars", {' '}, nullptr, {too_long}},
      {"", {' '}, nullptr, {illegal}},
      {"$town", {' '}, nullptr, {illegal}},
      {"-town", {' '}, nullptr, {illegal}},
      {"'town", {' '}, nullptr, {illegal}},
      {"\"town", {' '}, nullptr, {illegal}},
      {"my town", {' '}, nullptr, {illegal}},
      {"a/b", {' '}, nullptr, {illegal}},
      {"old", {'n'}, nullptr, {use_anyway}},
      {"old", {'Y'}, "OLD.ARE", {use_anyway}},
  };
  for (const auto &c : cases) {
    fresh_screen();
    set_file_name(nullptr);
    headless_key('1');
    headless_keys(c.typed);
    press({enter});
    press(c.answers);
    look();
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(messages(), c.messages);
    if (c.name == nullptr) {
      EXPECT_EQ(area.file_name, nullptr);
    } else {
      EXPECT_STREQ(area.file_name, c.name);
    }
    // The window came back with the name as it now is.
    expect_shown(44, 12, 57, c.name == nullptr ? "" : c.name, 'f');
  }
  // The check leaves no file behind.
  EXPECT_EQ(read_file("OLD.ARE"), "#AREA old~\n#$\n");
  // The last case accepted OLD.ARE, so this Esc can leave the window. The accepted names must not
  // have been created as files by then.
  fresh_screen();
  press({esc});
  run();
  for (const char *name : {"HARBOUR2.ARE", "NEW.ARE", "EIGHTCHR.ARE"})
    EXPECT_NE(access(name, F_OK), 0) << name;
}

TEST_F(other_options_test, typing_starts_from_the_current_name) {
  // Enter at once puts the same name through the check: it exists.
  write_file("HARBOUR.ARE", "#AREA x~\n#$\n");
  press({'1', enter, 'y', esc});
  run();
  EXPECT_EQ(messages(), std::vector<std::string>{use_anyway});
  EXPECT_STREQ(area.file_name, "HARBOUR.ARE");
}

TEST_F(other_options_test, esc_without_a_name_keeps_the_window) {
  set_file_name(nullptr);
  // Each Esc brings up the refusal and each space answers it, which gives the message twice with
  // the window still there.
  press({esc, ' ', esc, ' '});
  look();
  EXPECT_EQ(messages(), (std::vector<std::string>{must_choose, must_choose}));
  expect_frame(22, 10, 59, 16, 5);

  // A refused name, then a good one: Esc leaves.
  fresh_screen();
  set_file_name("HARBOUR.ARE");
  press({'1'});
  // HARBOUR.ARE has 11 characters. Each round deletes one to the left and one at the cursor, so
  // the field ends up empty wherever the cursor stood.
  for (int i = 0; i < 11; i++)
    press({key_backspace, extended(key_delete)});
  headless_keys("$x\r");
  // The first space answers the refusal of $x, Esc is then refused for want of a name, and the
  // second space answers that. The refused text is gone, so the next entry starts empty and town
  // becomes TOWN.ARE.
  press({' ', esc, ' ', '1'});
  headless_keys("town\r");
  press({esc});
  run();
  EXPECT_EQ(messages(), (std::vector<std::string>{illegal, must_choose}));
  EXPECT_STREQ(area.file_name, "TOWN.ARE");
  EXPECT_TRUE(screen_is_blank());
}

TEST_F(other_options_test, key_3_only_announces_the_rotation) {
  add_mobile(300, "a cat");
  press({'3', ' ', esc});
  run();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n        Coming in Next Version."});
  EXPECT_STREQ(area.file_name, "HARBOUR.ARE");
  EXPECT_EQ(mob_list->vnum, 300);
  EXPECT_EQ(area.area_number, 3);
}

TEST_F(other_options_test, key_2_runs_re_vnum_without_the_window_behind) {
  add_mobile(300, "a cat");
  press({'2'});
  look();
  expect_frame(20, 3, 61, 8, 3);
  // The options window was closed first.
  EXPECT_EQ(headless_row_text(10), std::string(80, ' '));
  EXPECT_EQ(headless_row_text(12), std::string(80, ' '));

  // Esc there comes back to the options; "V" renumbers.
  fresh_screen();
  press({'2', esc});
  look();
  expect_frame(22, 10, 59, 16, 5);
  EXPECT_EQ(mob_list->vnum, 300);
  fresh_screen();
  // Key 1 takes the new area number 5 and 'v' carries it out, moving mobile 300 to 500. It also
  // returns to the options, so the single Esc ends the run.
  press({'2', '1', '5', enter, 'v', esc});
  run();
  EXPECT_EQ(mob_list->vnum, 500);
  EXPECT_EQ(area.area_number, 5);
}

TEST_F(other_options_test, other_keys_rebuild_the_window_and_esc_gives_back) {
  // On a blank screen a window that merely cleared its place would look the same as one that
  // restored it; the pattern tells them apart.
  paint_pattern();
  std::string before = screen_cells();
  press({'x', '4', extended(key_up), esc});
  run();
  EXPECT_TRUE(screen_cells() == before);
  EXPECT_TRUE(messages().empty());
}

} // namespace
