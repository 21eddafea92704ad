// The door on the way back: after a visit that changed an exit's door,
// the question whether the way back gets the same door; in this area it
// changes the room at once, in another file of the world it plans the
// changes of that file's lines, which the world shows, the save writes in
// place and an undo after the save takes back.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "editors/area_keys.h"
#include "editors/exit_editor.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/room_reset_checks.h"
#include "ui/bottom_note.h"
#include "ui/textwin.h"

namespace {

const int down = extended(key_down);
const int up = extended(key_up);
const int enter = key_enter;
const int esc = key_escape;

const char *const same_door_question =
    "\n   Make the Door on the\n   Way Back the Same(Y/N)?";

// The visit that makes 300's exit north a closed gate, and the answer.
std::vector<int> gate_keys(int answer) {
  std::vector<int> keys = {'2', down, enter, '3', 'g', 'a',
                           't', 'e',  enter, '4', '4', esc};
  if (answer != 0)
    keys.push_back(answer);
  return keys;
}

class same_door_test : public editor_test {
protected:
  void visit(room_class &room, int16_t direction,
             const std::vector<int> &keys) {
    fresh_screen();
    press(keys);
    exit_editor(room, direction);
    EXPECT_EQ(headless_keys_left(), 0);
  }
};

TEST_F(same_door_test, in_this_area_the_way_back_gets_the_door_at_once) {
  const struct {
    const char *what;
    int16_t back_to;        // where 301's exit south leads
    const char *back_words; // its keywords
    std::vector<int> keys;
    bool asked;
    int16_t door_type;
    const char *words;
    const char *resets;
  } cases[] = {
      {"yes", 300, nullptr, gate_keys('y'), true, 1, "gate",
       "D300,0,1 D301,2,1"},
      {"no", 300, nullptr, gate_keys('n'), true, 0, nullptr, "D300,0,1"},
      {"its own keywords stay", 300, "hatch", gate_keys('Y'), true, 1, "hatch",
       "D300,0,1 D301,2,1"},
      {"no way back", 302, nullptr, gate_keys(0), false, 0, nullptr,
       "D300,0,1"},
      {"a visit that changes no door",
       300,
       nullptr,
       {'3', enter, esc},
       false,
       0,
       nullptr,
       ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    area.close_area();
    area.area_number = 3;
    obj_class *key = add_object(350, "a key");
    room_class *hall = add_room(301, "A Hall");
    room_class *gate = add_room(300, "The Gate");
    gate->exits[0].to_room = 301;
    gate->exits[0].key = key->vnum;
    hall->exits[2].to_room = c.back_to;
    hall->exits[2].keywords = copy_text(c.back_words);
    visit(*gate, 0, c.keys);
    EXPECT_EQ(messages(), c.asked ? std::vector<std::string>{same_door_question}
                                  : std::vector<std::string>{});
    const exit_entry &back = hall->exits[2];
    EXPECT_EQ(back.door_type, c.door_type);
    EXPECT_EQ(back.key, c.door_type != 0 ? 350 : 0);
    EXPECT_STREQ(back.keywords, c.words);
    EXPECT_EQ(reset_list_text(door_resets), c.resets);
  }
}

TEST_F(same_door_test, no_door_takes_the_way_backs_door_and_its_resets) {
  room_class *hall = add_room(301, "A Hall");
  room_class *gate = add_room(300, "The Gate");
  gate->exits[0].to_room = 301;
  gate->exits[0].door_type = 1;
  hall->exits[2].to_room = 300;
  hall->exits[2].door_type = 1;
  hall->exits[2].keywords = copy_text("gate");
  add_reset('D', 301, 2)->arg2 = 2;
  add_reset('D', 301, 1)->arg2 = 2; // a second one, read from a file
  add_reset('D', 300, 2)->arg2 = 0;
  // "No Door" is above "Door" in the picker.
  visit(*gate, 0, {'2', up, enter, esc, 'y'});
  EXPECT_EQ(messages(), std::vector<std::string>{same_door_question});
  EXPECT_EQ(hall->exits[2].door_type, 0);
  EXPECT_STREQ(hall->exits[2].keywords, "gate");
  EXPECT_EQ(door_resets, nullptr);
  // Now both sides are the same: the next visit asks nothing.
  visit(*gate, 0, {'3', 'x', enter, esc});
  EXPECT_TRUE(messages().empty());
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

std::string replaced(std::string text, const std::string &after,
                     const std::string &from, const std::string &to) {
  size_t at = text.find(from, text.find(after));
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// The harbour is open; its pier's exit north is pointed at the forest's
// clearing, whose exit south leads back to the pier.
class same_door_world_test : public same_door_test {
protected:
  void SetUp() override {
    same_door_test::SetUp();
    copy_world_fixture();
    forest = read_file("forest.are");
    area.close_area();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
    pier().exits[0].to_room = 5000;
    pier().exits[0].key = 3020;
    note_area_change("Edit Room #4201");
  }
  void TearDown() override {
    clear_world();
    same_door_test::TearDown();
  }
  room_class &pier() { return *find_room(4201); }
  const exit_entry &clearing_south() {
    return world_room(5000).found->exits[2];
  }
  const reset_class *forest_doors() {
    return world_room(5000).file->lists.resets[3];
  }
  // The forest with the clearing's way south a closed gate.
  std::string with_gate() const {
    return replaced(
        replaced(forest, "#5000", "~\n~\n0 0 4201", "~\ngate~\n1 3020 4201"),
        "#RESETS", "#RESETS\n", "#RESETS\nD 0 5000 2 1  * A Clearing\n");
  }
  std::string forest;
};

// Whether the check warns of the pier's door, which the clearing's way
// back does not have.
bool one_sided_door_warned(area_class &area) {
  world_check_result result = check_open_area(area);
  for (const check_finding &finding : result.findings)
    if (finding_text(result, finding) ==
        "door north of room 4201 is no door from room 5000 (exit south)")
      return true;
  return false;
}

TEST_F(same_door_world_test, another_files_way_back_is_planned_and_written) {
  visit(pier(), 0, gate_keys('n'));
  EXPECT_EQ(messages(), std::vector<std::string>{same_door_question});
  EXPECT_FALSE(world_updates_pending());
  EXPECT_TRUE(one_sided_door_warned(area));

  // Round to Closed again: the door is as before the visit.
  visit(pier(), 0, {'4', '4', '4', '4', esc});
  EXPECT_TRUE(messages().empty());
  visit(pier(), 0, {'4', esc, 'y'});
  EXPECT_EQ(messages(), std::vector<std::string>{same_door_question});
  // The world shows the door as the save will write it.
  EXPECT_EQ(clearing_south().door_type, 1);
  EXPECT_EQ(clearing_south().key, 3020);
  EXPECT_STREQ(clearing_south().keywords, "gate");
  EXPECT_EQ(reset_list_text(forest_doors()), "D5000,2,2");
  EXPECT_FALSE(one_sided_door_warned(area));
  EXPECT_EQ(read_file("forest.are"), forest);
  note_area_change("Edit Room #4201");

  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("forest.are"),
            replaced(with_gate(), "#RESETS", "2 1  *", "2 2  *"));
  EXPECT_EQ(read_file("forest.TLV"), forest);
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) == 0) {
    EXPECT_EQ(boot_here(), "READY\n");
  }

  // An undo after the save plans the door out again, byte for byte.
  EXPECT_EQ(undo_or_redo(menu_undo_key),
            " Undone: Edit Room #4201 (Changes in 1 Other File Follow at the "
            "Next Save)");
  EXPECT_EQ(clearing_south().door_type, 0);
  EXPECT_EQ(forest_doors(), nullptr);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("forest.are"), forest);
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
}

TEST_F(same_door_world_test, no_door_plans_the_door_reset_out) {
  visit(pier(), 0, gate_keys('y'));
  ASSERT_TRUE(save_current_area(area));
  ASSERT_EQ(read_file("forest.are"), with_gate());
  visit(pier(), 0, {'2', up, enter, esc, 'y'});
  EXPECT_EQ(messages(), std::vector<std::string>{same_door_question});
  EXPECT_EQ(clearing_south().door_type, 0);
  EXPECT_EQ(forest_doors(), nullptr);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("forest.are"), replaced(forest, "#5000", "~\n~\n0 0 4201",
                                              "~\ngate~\n0 3020 4201"));
  EXPECT_EQ(take_menu_note(), "");
}

} // namespace
