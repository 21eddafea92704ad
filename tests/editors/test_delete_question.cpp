// The delete question of the record lists when others name the record:
// the window that lists the references across the world, and the second
// question that removes them: the open area's at once, the other files'
// as planned changes that the save writes in place.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/item_types.h"
#include "area/lifecycle.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "editors/delete_question.h"
#include "editors/exit_editor.h"
#include "editors/record_lists.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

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

// The forest names the harbour's ferryman, its pier and an object 4250
// that the test gives the harbour.
const char *const forest = "#AREA {5 20} Forest~\n\n#MOBILES\n#0\n\n"
                           "#OBJECTS\n#5001\nchest~\na chest~\nA chest.~\n~\n"
                           "15 0 1\n0 0 4250 0\n1 10 0\n#0\n\n"
                           "#ROOMS\n#5000\nA Clearing~\nA clearing.\n~\n"
                           "50 0 3\nD2\n~\n~\n0 4250 4201\nS\n#0\n\n"
                           "#RESETS\nM 0 4210 1 5000\nO 0 4250 1 5000\nS\n\n"
                           "#SHOPS\n4210 1 0 0 0 0 100 100 0 23\n0\n\n"
                           "#SPECIALS\nM 4210 spec_fido\nS\n\n#$\n";

class delete_question_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
    write_file("forest.are", forest);
    open_harbour();
  }
  void open_harbour() {
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
    // The harbour's object 4250: given by the M 3010 of the pier, the key
    // of the pier's west exit and of a container.
    add_object(4250, "a lamp");
    obj_class *crate = add_object(4251, "a crate");
    crate->item_type = item::container;
    crate->values[item::container_key_value] = 4250;
    add_reset('G', 4250, 0);
    find_room(4201)->exits[3].key = 4250;
    fresh_screen();
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
  // The window's text rows 7 to 18, blanks at line ends dropped.
  std::vector<std::string> window_rows() {
    std::vector<std::string> rows;
    for (int row = 7; row <= 18; row++) {
      std::string text = headless_text_at(13, row, 56);
      while (!text.empty() && text.back() == ' ')
        text.pop_back();
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(delete_question_test, the_window_lists_the_references_of_the_world) {
  struct {
    const char *name;
    bool (*ask)(util_class &);
    int extra_o_resets; // of object 4250 in the harbour
    std::vector<std::string> rows;
  } cases[] = {
      {"mobile 4210",
       [](util_class &u) { return ask_delete_mobile(u, *find_mob(4210)); },
       0,
       {"      Delete Mobile #4210(Y/N)?", "   M reset in #4200",
        "   M reset in #5000 (forest)", "   shop of #4210 (forest)",
        "   special of #4210 (forest)", "", "", "", "", "", "",
        "   3 in Other Files Stop the Server."}},
      {"object 4250",
       [](util_class &u) { return ask_delete_object(u, *find_obj(4250)); },
       0,
       {"      Delete Object #4250(Y/N)?", "   G reset in #4201",
        "   exit west of #4201", "   container #4251's key",
        "   O reset in #5000 (forest)", "   exit south of #5000 (forest)",
        "   container #5001's key (forest)", "", "", "",
        "   1 in Other Files Stop the Server.",
        "   2 Keys in Other Files Name Nothing."}},
      {"room 4201: its own exit and door reset go with it",
       [](util_class &u) { return ask_delete_room(u, *find_room(4201)); },
       0,
       {"      Delete Room #4201(Y/N)?", "   M reset in #4201",
        "   exit east of #4200", "   exit south of #5000 (forest)", "", "", "",
        "", "", "", "", "   1 in Other Files Stop the Server."}},
      {"eight rows, then the count of the others",
       [](util_class &u) { return ask_delete_object(u, *find_obj(4250)); },
       6,
       {"      Delete Object #4250(Y/N)?", "   G reset in #4201",
        "   O reset in #4200", "   O reset in #4200", "   O reset in #4200",
        "   O reset in #4200", "   O reset in #4200", "   O reset in #4200",
        "   exit west of #4201", "   + 4 more",
        "   1 in Other Files Stop the Server.",
        "   2 Keys in Other Files Name Nothing."}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.extra_o_resets; i++)
      add_reset('O', 4250, 4200);
    fresh_screen();
    util_class util;
    leave_waiting([&] { c.ask(util); });
    EXPECT_EQ(window_rows(), c.rows);
    EXPECT_EQ(character_at(11, 6), 201);
    EXPECT_EQ(attribute_at(11, 6), 4);
    EXPECT_EQ(character_at(70, 19), 188);
    EXPECT_EQ(attribute_at(13, 7), 12);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(delete_question_test, a_vnum_another_file_defines_keeps_the_plain_box) {
  // The city defines a mobile 3010 too: the M reset of the pier still
  // finds one.
  add_mobile(3010, "a second baker");
  press({'y'});
  util_class util;
  EXPECT_TRUE(ask_delete_mobile(util, *find_mob(3010)));
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n      Delete Mobile #3010(Y/N)?"});
}

TEST_F(delete_question_test, answers_decide_the_record_and_its_references) {
  const std::string remove_three =
      "\n   Remove the 3 References\n   (1 in Other Files)(Y/N)?";
  struct {
    std::vector<int> answers;
    bool deleted;
    bool removed;
    std::vector<std::string> boxes;
  } cases[] = {
      {{'Y', 'y'}, true, true, {remove_three}},
      {{'y', 'N'}, true, false, {remove_three}},
      {{'y', esc}, true, false, {remove_three}},
      {{'n'}, false, false, {}},
      {{extended(key_up)}, false, false, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answers[0]);
    area.close_area();
    clear_world();
    open_harbour();
    std::vector<int> keys = {down, enter, '*'}; // the pier, row 1
    keys.insert(keys.end(), c.answers.begin(), c.answers.end());
    press(keys);
    leave_waiting([&] { room_list_screen(area); });
    EXPECT_EQ(messages(), c.boxes);
    EXPECT_EQ(find_room(4201) == nullptr, c.deleted);
    const exit_entry &east = find_room(4200)->exits[1];
    EXPECT_EQ(east.to_room, c.removed ? -1 : 4201);
    // M 3010 with its two G resets goes; the ferryman's M stays.
    EXPECT_EQ(count_resets(mob_resets), c.removed ? 1 : 4);
    // The quay's door reset stays; the pier had none.
    EXPECT_EQ(count_resets(door_resets), 1);
    // The forest's exit leads nowhere once the plan is written; the world
    // shows it so now.
    EXPECT_EQ(world_room(5000).found->exits[2].to_room, c.removed ? -1 : 4201);
    EXPECT_EQ(world_updates_pending(), c.removed);
  }
}

TEST_F(delete_question_test, removing_an_objects_references) {
  press({'y', 'y'});
  util_class util;
  EXPECT_TRUE(ask_delete_object(util, *find_obj(4250)));
  // Only the G reset goes, not the M of its group.
  EXPECT_EQ(count_resets(mob_resets), 3);
  EXPECT_EQ(find_room(4201)->exits[3].key, -1);
  EXPECT_EQ(find_room(4201)->exits[3].to_room, 4200);
  EXPECT_EQ(find_obj(4251)->values[item::container_key_value], -1);
  EXPECT_EQ(world_object(5001).found->values[item::container_key_value], -1);
  EXPECT_EQ(world_room(5000).found->exits[2].key, -1);
  EXPECT_EQ(world_room(5000).found->exits[2].to_room, 4201);
  EXPECT_EQ(world_room(5000).file->lists.resets[1], nullptr); // the O reset
}

TEST_F(delete_question_test, removing_a_mobiles_m_reset_takes_its_group) {
  reset_class *ferryman = mob_resets;
  ASSERT_EQ(ferryman->arg1, 4210);
  insert_reset_after('E', ferryman)->arg1 = 3020;
  press({'y', 'y'});
  util_class util;
  EXPECT_TRUE(ask_delete_mobile(util, *find_mob(4210)));
  ASSERT_EQ(count_resets(mob_resets), 3); // M 3010 and its two G
  EXPECT_EQ(mob_resets->arg1, 3010);
}

} // namespace

namespace {

// An exit that loses its destination and has no description is not
// written, so its door reset would name an exit the file does not have:
// it goes; with a description the exit stays written and so does the
// reset.
TEST_F(delete_question_test, a_door_left_without_an_exit_loses_its_reset) {
  for (bool described : {false, true}) {
    SCOPED_TRACE(described);
    area.close_area();
    clear_world();
    open_harbour();
    exit_entry &east = find_room(4200)->exits[1];
    ASSERT_EQ(east.to_room, 4201);
    east.door_type = 1;
    // A read exit holds an empty description; one made here holds none.
    replace_text(east.description, described ? "A gangway." : nullptr);
    reset_class *door = append_reset('D');
    door->arg1 = 4200;
    door->arg2 = 1;
    door->arg3 = 1;
    press({'y', 'y'});
    util_class util;
    EXPECT_TRUE(ask_delete_room(util, *find_room(4201)));
    EXPECT_EQ(east.to_room, -1);
    EXPECT_EQ(east.door_type, 1);
    EXPECT_EQ(door_reset_of(4200, 1) != nullptr, described);
    EXPECT_NE(door_reset_of(4200, 0), nullptr); // the quay's own door
  }
}

} // namespace

namespace {

// The isle, read after the harbour, names the ferryman, the pier and the
// object 4250 as well: with the forest, two other files.
const char *const isle =
    "#AREA {5 20} Isle~\n\n#MOBILES\n#0\n\n#OBJECTS\n#0\n\n"
    "#ROOMS\n#6000\nA Beach~\nA beach.\n~\n60 0 1\n"
    "D0\n~\n~\n0 0 4201\nS\n#0\n\n"
    "#RESETS\nM 0 4210 1 6000\nG 0 4250 1\n"
    "O 0 4250 1 6000\nS\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n";

std::string without(std::string text, const std::vector<std::string> &parts) {
  for (const std::string &part : parts) {
    size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    if (at != std::string::npos)
      text.erase(at, part.size());
  }
  return text;
}

std::string with(std::string text, const std::string &from,
                 const std::string &to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// What the check says of the files themselves (area.lst's findings are of
// the base records this small world lacks, which a save cannot give it).
std::vector<std::string> file_errors() {
  std::vector<std::string> errors;
  world_check_result result = check_folder_world();
  for (const check_finding &finding : result.findings)
    if (finding.error && finding_file(result, finding) != "area.lst")
      errors.push_back(finding_line(result, finding));
  return errors;
}

TEST_F(delete_question_test, references_in_two_other_files_go_at_the_save) {
  const struct {
    const char *what;
    bool (*ask)(util_class &);
    const char *question;
    std::string forest, isle;
  } cases[] = {
      {"mobile 4210",
       [](util_class &u) { return ask_delete_mobile(u, *find_mob(4210)); },
       "\n   Remove the 5 References\n   (4 in Other Files)(Y/N)?",
       without(forest, {"M 0 4210 1 5000\n", "4210 1 0 0 0 0 100 100 0 23\n",
                        "M 4210 spec_fido\n"}),
       without(isle, {"M 0 4210 1 6000\nG 0 4250 1\n"})},
      {"object 4250",
       [](util_class &u) { return ask_delete_object(u, *find_obj(4250)); },
       "\n   Remove the 8 References\n   (5 in Other Files)(Y/N)?",
       with(with(without(forest, {"O 0 4250 1 5000\n"}), "0 0 4250 0",
                 "0 0 -1 0"),
            "0 4250 4201", "0 -1 4201"),
       without(isle, {"G 0 4250 1\n", "O 0 4250 1 6000\n"})},
      {"room 4201: the exits into it lead nowhere",
       [](util_class &u) { return ask_delete_room(u, *find_room(4201)); },
       "\n   Remove the 4 References\n   (2 in Other Files)(Y/N)?",
       with(forest, "0 4250 4201", "0 4250 -1"),
       with(isle, "0 0 4201", "0 0 -1")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    area.close_area();
    clear_world();
    copy_world_fixture();
    write_file("forest.are", forest);
    write_file("isle.are", isle);
    write_file("area.lst", "city.are\nharbour.are\nforest.are\nisle.are\n$\n");
    const std::string city = read_file("city.are");
    open_harbour();
    press({'y', 'y'});
    util_class util;
    ASSERT_TRUE(c.ask(util));
    EXPECT_EQ(messages(), std::vector<std::string>{c.question});
    EXPECT_EQ(planned_file_count(), 2);
    EXPECT_EQ(read_file("forest.are"), forest); // nothing written yet
    // The list deletes the record; the save writes both files in place.
    if (mob_class *mob = find_mob(4210); mob != nullptr && c.what[0] == 'm')
      delete mob;
    if (obj_class *obj = find_obj(4250); obj != nullptr && c.what[0] == 'o')
      delete obj;
    if (room_class *room = find_room(4201); room != nullptr && c.what[0] == 'r')
      delete room;
    ASSERT_TRUE(save_current_area(area));
    EXPECT_EQ(read_file("forest.are"), c.forest);
    EXPECT_EQ(read_file("isle.are"), c.isle);
    EXPECT_EQ(read_file("forest.TLV"), forest);
    EXPECT_EQ(read_file("isle.TLV"), isle);
    EXPECT_EQ(read_file("city.are"), city);
    EXPECT_EQ(file_errors(), std::vector<std::string>{});
    if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) == 0) {
      EXPECT_EQ(boot_here(), "READY\n");
    }
  }
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
}

} // namespace
