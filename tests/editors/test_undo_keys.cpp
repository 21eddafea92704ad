// Ctrl-Z and Ctrl-Y in the area edit menu and its lists: each kind of
// change comes back byte for byte and goes again, row 25 says what was
// undone or redone until the next key, and the lists show the area as the
// undo left it.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "editors/area_edit_menu.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;
const int ctrl_z = 26;
const int ctrl_y = 25;

// From the area edit menu: Edit Mobiles, Edit Rooms, Other Options.
const std::vector<int> to_mobiles = {down, enter};
const std::vector<int> to_rooms = {down, down, down, enter};
const std::vector<int> to_mob_resets = {down, down, down, down, enter};
const std::vector<int> to_options = {down, down, down, down, down,
                                     down, down, down, enter};

std::vector<int> joined(std::vector<int> keys, const std::vector<int> &more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

std::string padded(const std::string &text) {
  return text + std::string(80 - text.size(), ' ');
}

class undo_keys_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    open_demo();
  }
  // The demo area as "Load an Area" leaves it: its history started.
  void open_demo() {
    area.close_area();
    write_file("HARBOUR.ARE",
               read_file(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE"));
    FILE *stream = fopen("HARBOUR.ARE", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "HARBOUR.ARE", stream, failure));
  }
  // The area as a save would write it, and its file name.
  std::string state() {
    FILE *stream = tmpfile();
    EXPECT_TRUE(write_area_stream(area, stream));
    std::string bytes;
    rewind(stream);
    for (int c; (c = getc(stream)) != EOF;)
      bytes.push_back(static_cast<char>(c));
    fclose(stream);
    return bytes + "\nfile " + text_or_empty(area.file_name);
  }
  // The menu run with the keys until it is left.
  void run_menu(const std::vector<int> &keys) {
    fresh_screen();
    press(keys);
    area_edit_menu(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // The menu run with the keys, then left waiting for the next one.
  void run_menu_waiting(const std::vector<int> &keys) {
    fresh_screen();
    press(keys);
    leave_waiting([&] { area_edit_menu(area); });
  }
  // Row 25 says the text in white over the whole row.
  void expect_note(const std::string &text) {
    EXPECT_EQ(headless_row_text(25), padded(text));
    EXPECT_EQ(colours_at(1, 25, 80), std::string(80, 'f'));
  }
};

TEST_F(undo_keys_test, each_kind_of_change_is_undone_and_redone) {
  const struct {
    const char *label;
    std::vector<int> keys; // from the area edit menu back to it
  } cases[] = {
      {"Edit Room #4200",
       joined(to_rooms, {enter, '1', 'X', 'Y', ' ', esc, esc, esc})},
      // The fishwife: her shop and her mob reset with its group go too.
      {"Delete Mobile #4201",
       joined(to_mobiles, {down, enter, '*', 'y', 'y', esc})},
      {"Copy Mobile #4200", joined(to_mobiles, {enter, '!', esc})},
      {"Create Mobile #4209", joined(to_mobiles, {'c', esc, esc})},
      {"Re-vnum", joined(to_options, {'2', '1', '4', '3', enter, 'V', esc})},
      {"Change Filename",
       joined(to_options, {'1', key_ctrl_u, 'Q', 'U', 'A', 'Y', enter, esc})},
      {"Edit Area Header", {enter, '1', 'Z', enter, esc}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    open_demo();
    std::string before = state();
    run_menu(joined(c.keys, {esc}));
    std::string after = state();
    ASSERT_NE(before, after);
    EXPECT_EQ(undo_depth(), 1u);

    run_menu_waiting({ctrl_z});
    expect_note(std::string(" Undone: ") + c.label);
    EXPECT_EQ(state(), before);
    run_menu_waiting({ctrl_y});
    expect_note(std::string(" Redone: ") + c.label);
    EXPECT_EQ(state(), after);
  }
}

TEST_F(undo_keys_test, a_visit_that_changes_nothing_is_no_change) {
  const std::string loaded = state();
  // An editor opened and left, a text looked at, a list left.
  run_menu(joined(to_rooms, {enter, '2', esc, esc, esc, esc}));
  run_menu(joined(to_mobiles, {enter, '1', esc, esc, esc, esc}));
  // The east exit of #4201 as read, its keywords and description empty:
  // its editor leaves them absent, which the file writes alike.
  run_menu(joined(to_rooms, {down, enter, 'e', esc, esc, esc, esc}));
  EXPECT_EQ(undo_depth(), 0u);
  EXPECT_TRUE(area_as_saved());
  EXPECT_EQ(state(), loaded);

  // A change of that room later is undone to the file's bytes.
  run_menu(joined(to_rooms, {down, enter, '1', 'X', esc, esc, esc, esc}));
  ASSERT_EQ(undo_depth(), 1u);
  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(state(), loaded);
  EXPECT_TRUE(area_as_saved());
}

TEST_F(undo_keys_test, the_bottom_row_says_it_until_the_next_key) {
  const struct {
    std::vector<int> keys;
    const char *note;
  } cases[] = {
      {{ctrl_z}, " Nothing to Undo."},
      {{ctrl_y}, " Nothing to Redo."},
      {joined(to_rooms, {ctrl_z}), " Nothing to Undo."},
      {joined(to_mobiles, {ctrl_y}), " Nothing to Redo."},
  };
  for (const auto &c : cases) {
    run_menu_waiting(c.keys);
    expect_note(c.note);
  }
  // The next key gives the row back as it was.
  run_menu_waiting({ctrl_z, down});
  EXPECT_EQ(headless_row_text(25), padded(""));
  EXPECT_EQ(colours_at(1, 25, 80), std::string(80, '7'));
}

TEST_F(undo_keys_test, a_list_shows_the_area_as_the_undo_left_it) {
  // In the room list: the title typed, then undone and redone there.
  std::vector<int> edit = joined(to_rooms, {enter, '1', 'X', ' ', esc, esc});
  run_menu_waiting(joined(edit, {ctrl_z}));
  expect_note(" Undone: Edit Room #4200");
  EXPECT_EQ(headless_text_at(23, 8, 24), "#4200: The Harbour Gate ");
  run_menu_waiting(joined(to_rooms, {ctrl_y}));
  expect_note(" Redone: Edit Room #4200");
  EXPECT_EQ(headless_text_at(23, 8, 26), "#4200: X The Harbour Gate ");

  // The mob reset list names the mobiles as they are after the undo, not
  // as its first showing found them.
  std::string row = std::string("#4200: ") + mob_list->short_description;
  run_menu(
      joined(to_mobiles, {enter, '2', 'N', 'e', 'w', ' ', esc, esc, esc, esc}));
  run_menu_waiting(joined(to_mob_resets, {ctrl_z}));
  expect_note(" Undone: Edit Mobile #4200");
  EXPECT_EQ(headless_text_at(13, 8, static_cast<int>(row.size()) + 1),
            row + " ");
}

// Beside the files of area.lst: the references of another file that a
// re-vnum would update at the next save go and come with the re-vnum.
TEST_F(undo_keys_test, a_revnum_takes_its_updates_of_other_files_along) {
  area.close_area();
  copy_world_fixture();
  FILE *stream = fopen("city.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "city.are", stream, failure));
  std::string before = state();
  const std::string harbour = read_file("harbour.are");
  // Hundred 30 to 31, the harbour's references updated (Y).
  run_menu(joined(to_options, {'2', '1', '3', '1', enter, 'V', 'y', esc, esc}));
  ASSERT_TRUE(world_updates_pending());
  std::string after = state();

  run_menu({ctrl_z, esc});
  EXPECT_FALSE(world_updates_pending());
  EXPECT_EQ(state(), before);
  run_menu({ctrl_y, esc});
  EXPECT_TRUE(world_updates_pending());
  EXPECT_EQ(state(), after);
  // Undone again and saved, the other file stays as it was.
  run_menu({ctrl_z, esc});
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), harbour);
  clear_world();
}

} // namespace
