// Loading an area file from the main menu: the list, the question, the
// area number, the sorting and the backup copy.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "area/lifecycle.h"
#include "area/records.h"
#include "console/files.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::folder_entries;
using lifecycle::small_area;

// Message texts are compared exactly by shows_message: a line break moves to the next of the box's
// three rows, and leading blanks count as part of the line. The text here starts with a break, so
// it is expected on the middle row.
const char *no_files = "\nNo Area(.are) File in Current Directory";
const char *cannot_open = "\n        Couldn't open File.";
const char *save_first = "    Area already Created or Loaded.\n"
                         "           Save First(Y/N)?";

// An area file of rooms only, with the vnums in file order.
std::string rooms_file(std::initializer_list<int> vnums) {
  // The vnums are written just as given, unsorted, because the tie cases below depend on the order
  // in which the rooms stand in the file.
  std::string text = "#AREA Rooms~\n#ROOMS\n";
  for (int vnum : vnums)
    text += "#" + std::to_string(vnum) + "\nRoom~\nA room.\n~\n0 0 0\nS\n";
  return text + "#0\n#$\n";
}

class load_test : public lifecycle_test {};

// Three near misses stand in the folder: a file with another ending, a hidden file with valid
// contents, and a folder whose name ends in .are. If any of them were listed, the message would
// not appear.
TEST_F(load_test, no_area_file_in_the_folder) {
  write_file("notes.txt", "");
  write_file(".hidden.are", small_area);
  ASSERT_EQ(mkdir("folder.are", 0755), 0);
  choose(lifecycle::load);
  // The blank closes the message box. Screens are kept at key reads, so this key is also what lets
  // times_shown see the box.
  type(" ");
  leave();
  run();
  EXPECT_EQ(times_shown(no_files), 1);
  EXPECT_FALSE(area.is_open());
}

TEST_F(load_test, the_list_window_and_leaving_it) {
  write_file("b.are", small_area);
  write_file("A.ARE", small_area);
  write_file("c.Are", small_area);
  write_file("notes.txt", "");
  // Esc and C in either case leave the list without loading. Keys are queued first and played by
  // run(), which fails if one is left over.
  for (const char *key : {"\x1b", "C", "c"}) {
    SCOPED_TRACE(key);
    choose(lifecycle::load);
    type(key);
    leave();
    run();
    EXPECT_FALSE(area.is_open());
    // The four are the three area files and notes.txt; a load would have added a .TLV.
    EXPECT_EQ(folder_entries().size(), 4u); // no backup: nothing was loaded
  }
  // run() clears the kept screens when it starts, so this is the list as the last pass, with "c",
  // showed it.
  const lifecycle::screen &list = last_screen_with(23, 8, "A.ARE");
  EXPECT_EQ(lifecycle::text_of(list, 23, 9, 5), "b.are");
  EXPECT_EQ(lifecycle::text_of(list, 23, 10, 5), "c.Are");
  // The row after the third name is blank: notes.txt is not listed, though the endings .ARE and
  // .Are are accepted.
  EXPECT_EQ(lifecycle::text_of(list, 23, 11, 5), "     ");
  EXPECT_EQ(lifecycle::attribute_of(list, 23, 8), 15); // the bar
  EXPECT_EQ(lifecycle::attribute_of(list, 23, 9), 7);
  // The frame runs from (21,6) to (59,22). 0xc9 and 0xbc are the double-line corners, the same
  // characters shows_message looks for as 201 and 188, and 0xb9 is the joint on the right side
  // above the caption's row.
  EXPECT_EQ(lifecycle::text_of(list, 21, 6, 1), "\xc9");
  EXPECT_EQ(lifecycle::attribute_of(list, 21, 6), 5);
  EXPECT_EQ(lifecycle::text_of(list, 59, 20, 1), "\xb9");
  EXPECT_EQ(lifecycle::text_of(list, 28, 21, 24), "Choose Area File to Load");
  EXPECT_EQ(lifecycle::attribute_of(list, 28, 21), 13);
  EXPECT_EQ(lifecycle::text_of(list, 59, 22, 1), "\xbc");
}

// a.are stands first in the list, so one key down reaches small.are. The older small.TLV is there
// to show that a load replaces an existing backup.
TEST_F(load_test, loading_sets_number_sorts_and_writes_the_backup) {
  write_file("a.are", "#AREA x~\n#$\n");
  write_file("small.are", small_area);
  write_file("small.TLV", "an older backup");
  choose(lifecycle::load);
  headless_extended_key(key_down);
  type("\r");
  leave(); // a load alone sets no unsaved flag
  run();
  EXPECT_FALSE(asked_to_save_on_exit());
  ASSERT_TRUE(area.is_open());
  EXPECT_STREQ(area.file_name, "small.are");
  EXPECT_STREQ(area.area_string, "{1 5} Test Small");
  // The mobile 3001, the object 3002 and the rooms 3010 and 3005 all lie in hundred 30. The file
  // has room 3010 before 3005, so the order checked next comes from sorting.
  EXPECT_EQ(area.area_number, 30);
  ASSERT_NE(room_list, nullptr);
  EXPECT_EQ(room_list->vnum, 3005);
  ASSERT_NE(room_list->next, nullptr);
  EXPECT_EQ(room_list->next->vnum, 3010);
  // The backup is the program's own rendering, not a copy of the file.
  EXPECT_EQ(read_file("small.TLV"), lifecycle::rendering(area));
  EXPECT_NE(read_file("small.TLV"), read_file("small.are"));
  // The whole folder is compared, so a leftover temporary file would fail here. folder_entries
  // sorts by byte value, which puts .TLV before .are.
  std::vector<std::string> expected = {"a.are", "small.TLV", "small.are"};
  EXPECT_EQ(folder_entries(), expected);
}

// Only the last ending is replaced, whatever its case: Old.Town.are keeps its inner dot and
// becomes Old.Town.TLV. The name is checked from backup_name itself and then from the file a real
// load writes.
TEST_F(load_test, backup_names) {
  struct {
    const char *file;
    const char *backup;
  } cases[] = {{"keep.are", "keep.TLV"},
               {"Old.Town.are", "Old.Town.TLV"},
               {"MIXED.Are", "MIXED.TLV"}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(backup_name(c.file), c.backup);
    write_file(c.file, small_area);
    load_first_file();
    leave();
    run();
    EXPECT_EQ(read_file(c.backup), lifecycle::rendering(area));
    area.close_area();
    unlink(c.file);
    unlink(c.backup);
    // Empty again means the load wrote nothing but the expected backup, and that the next file
    // will be the first in the list.
    EXPECT_TRUE(folder_entries().empty());
  }
}

TEST_F(load_test, a_file_that_cannot_be_opened) {
  // The file goes away, or a folder or a named pipe takes its place, while
  // the list is shown: nothing is asked and the open area stays.
  const std::function<void()> changes[] = {[] { unlink("gone.are"); },
                                           [] {
                                             unlink("gone.are");
                                             mkdir("gone.are", 0755);
                                           }};
  for (const std::function<void()> &change : changes) {
    write_file("gone.are", small_area);
    // An open, unsaved area is needed here: without one, the absence of the save question would
    // prove nothing.
    create_with("4", "mine");
    choose(lifecycle::load);
    // The change runs once, at the first key read while the caption is on the screen. By then the
    // list is already built, so the name can still be chosen although its file is gone.
    when_shown(28, 21, "Choose Area File to Load", change);
    type("\r ");
    // The created area was never saved, so Exit asks about it and needs the "n".
    leave("n");
    run();
    EXPECT_EQ(times_shown(cannot_open), 1);
    EXPECT_EQ(times_shown(save_first), 0);
    EXPECT_EQ(area.area_number, 4);
    EXPECT_STREQ(area.file_name, "MINE.ARE");
    area.close_area();
    // remove takes away a file or an empty folder, so it serves both changes; after the first one
    // there is nothing left to remove.
    remove("gone.are");
  }
}

// The line break in the first name is shown as a blank, so the name takes one row and c.are stands
// on row 9, where one key down finds it. Number 2 comes from room 200 and proves that the bar and
// the chosen file agree.
TEST_F(load_test, a_name_with_a_line_break_stays_on_its_line) {
  write_file("a\nb.are", rooms_file({100}));
  write_file("c.are", rooms_file({200}));
  choose(lifecycle::load);
  headless_extended_key(key_down);
  type("\r");
  leave();
  run();
  EXPECT_STREQ(area.file_name, "c.are");
  EXPECT_EQ(area.area_number, 2);
  const lifecycle::screen &list = last_screen_with(23, 9, "c.are");
  EXPECT_EQ(lifecycle::text_of(list, 23, 8, 6), "a b.ar");
}

// A key other than Y or N, such as x or Esc, calls the load off; N loads and drops the open area's
// changes; Y writes MINE.ARE first and then loads.
TEST_F(load_test, the_question_over_an_open_area) {
  write_file("small.are", small_area);
  struct {
    const char *answer;
    bool loaded;
    bool saved;
  } cases[] = {{"x", false, false}, {"\x1b", false, false}, {"n", true, false},
               {"N", true, false},  {"y", true, true},      {"Y", true, true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.answer);
    create_with("7", "mine");
    choose(lifecycle::load);
    type(std::string("\r") + c.answer);
    leave(c.loaded ? "" : "n"); // a loaded area is as its file
    run();
    EXPECT_EQ(times_shown(save_first), 1);
    if (c.loaded) {
      EXPECT_STREQ(area.file_name, "small.are");
      EXPECT_EQ(area.area_number, 30);
    } else {
      EXPECT_STREQ(area.file_name, "MINE.ARE");
      EXPECT_EQ(area.area_number, 7);
      // Nothing of small.are was read: its one mobile would stand in this list.
      EXPECT_EQ(mob_list, nullptr);
    }
    // Which files exist tells the answers apart: MINE.ARE only after a save, small.TLV only after
    // a load.
    EXPECT_EQ(access("MINE.ARE", F_OK) == 0, c.saved);
    EXPECT_EQ(access("small.TLV", F_OK) == 0, c.loaded);
    area.close_area();
    // A MINE.ARE left behind would come before small.are in the list, and the next pass would load
    // the wrong file.
    unlink("MINE.ARE");
    unlink("small.TLV");
  }
}

TEST_F(load_test, a_failed_save_at_the_question_keeps_the_open_area) {
  write_file("small.are", small_area);
  create_with("7", "mine");
  leave("n");
  run();
  // Armed only after the first run has ended, so that the failure hits the save made from the
  // question and no earlier write.
  files_fail_next_open_write();
  choose(lifecycle::load);
  // The three keys choose the file, answer yes to saving, and close the message about the failed
  // save.
  type("\ry ");
  leave("n"); // the created area is still not on disk
  run();
  EXPECT_EQ(times_shown("\n File Couldn't be Opened.  Not Saved."), 1);
  EXPECT_STREQ(area.file_name, "MINE.ARE");
  EXPECT_EQ(area.area_number, 7);
  EXPECT_EQ(mob_list, nullptr);
  std::vector<std::string> untouched = {"small.are"};
  EXPECT_EQ(folder_entries(), untouched);
}

// The order matters because both steps use one file: reading before saving would bring back the
// old area string.
TEST_F(load_test, saving_first_then_loading_the_same_file_reads_the_save) {
  write_file("small.are", small_area);
  load_first_file();
  leave();
  run();
  // A change in memory, then the same file loaded again with "y".
  free(area.area_string);
  // The string just freed was heap memory, so its replacement is a heap copy too, not the literal
  // itself.
  area.area_string = copy_text("Changed before the reload");
  load_first_file();
  type("y");
  leave();
  run();
  EXPECT_STREQ(area.area_string, "Changed before the reload");
  // The save and the backup are both the program's own rendering of the same area, so here, unlike
  // after loading a hand-written file, they are equal.
  EXPECT_EQ(read_file("small.TLV"), read_file("small.are"));
}

// The area number is the hundred that holds the most vnums of mobiles, objects and rooms together.
// In the first case 3001, 3002, 3000 and 3003 give 30 four entries against two for 31. In the
// ten-hundreds case the rooms are met from 1900 back to 1000, which fills the table with ten
// single entries; the five rooms of 99 come too late, and the tie goes to 19.
TEST_F(load_test, most_common_hundred) {
  struct {
    const char *name;
    std::string file;
    int16_t number;
  } cases[] = {
      // Mobiles and objects in 30, most rooms there, a few in 31.
      {"one hundred wins",
       "#AREA a~\n#MOBILES\n#3001\nm~\nm~\nm\n~\n~\n0 0 0 S\n1 0 0 0d0+0 "
       "0d0+0\n0 0\n8 8 0\n#0\n#OBJECTS\n#3002\no~\no~\no~\n~\n13 0 1\n0 0 0 "
       "0\n1 0 0\n#0\n#ROOMS\n#3100\nr~\nr\n~\n0 0 0\nS\n#3000\nr~\nr\n~\n0 0 "
       "0\nS\n#3003\nr~\nr\n~\n0 0 0\nS\n#3199\nr~\nr\n~\n0 0 0\nS\n#0\n#$\n",
       30},
      // A tie: the list stands in reverse file order, so 51 enters first.
      {"tie goes to the first entered", rooms_file({5000, 5100}), 51},
      {"tie over kinds: mobiles count first",
       "#AREA a~\n#MOBILES\n#4001\nm~\nm~\nm\n~\n~\n0 0 0 S\n1 0 0 0d0+0 "
       "0d0+0\n0 0\n8 8 0\n#0\n#ROOMS\n#3900\nr~\nr\n~\n0 0 0\nS\n#0\n#$\n",
       40},
      // Ten hundreds fill the table; the eleventh is never counted.
      {"only ten hundreds are counted",
       rooms_file({9900, 9901, 9902, 9903, 9904, 1000, 1100, 1200, 1300, 1400,
                   1500, 1600, 1700, 1800, 1900}),
       19},
      {"more rooms in the later hundred", rooms_file({200, 201, 300}), 2},
      {"help entries only", "#AREA a~\n#HELPS\n0 X~\nText.\n~\n0 $~\n#$\n", 0},
      // A hundred below 0 would count the loaded area as not open.
      {"negative vnums", rooms_file({-150, -160}), 0},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    write_file("test.are", c.file);
    load_first_file();
    leave();
    run();
    // Number 0 is a valid result, and an area that has it must still count as open.
    EXPECT_TRUE(area.is_open());
    EXPECT_EQ(area.area_number, c.number);
    area.close_area();
  }
}

TEST_F(load_test, a_parse_error_ends_the_program) {
  write_file("broken.are", "#AREA x~\n#NONSENSE\n#$\n");
  load_first_file();
  // The statement runs in a child process, which inherits the keys queued above. The expected text
  // is matched against the error stream only, so standard output is sent there first. The unknown
  // block stands on the file's second line, hence Line #2.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        run_main_menu(area);
      },
      ::testing::ExitedWithCode(1), "Unknown Block Type\nLine #2");
}

} // namespace

namespace {

template <typename record> int count_of(record *list) {
  int count = 0;
  for (; list != nullptr; list = list->next)
    count++;
  return count;
}

// The names or numbers of a reference list file ("Name~ 12" or "name~").
std::string list_text(const std::string &name) {
  // The path is absolute because the test works in a folder of its own. A list that cannot be read
  // gives an empty text, and the lookups in it then fail.
  std::ifstream in(AREAFORGE_SOURCE_DIR "/demo/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(load_test, the_demo_world_loads_and_reads_back_the_same) {
  std::ifstream in(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE");
  ASSERT_TRUE(in.good());
  std::stringstream original;
  original << in.rdbuf();
  // The demo file is copied because a load writes its backup beside the file it reads.
  write_file("HARBOUR.ARE", original.str());
  load_first_file();
  leave();
  run();
  EXPECT_EQ(area.area_number, 42);
  // These counts describe the demo file itself, so a change to the demo's contents has to be
  // followed here.
  EXPECT_EQ(count_of(room_list), 13);
  EXPECT_EQ(count_of(mob_list), 9);
  EXPECT_EQ(count_of(obj_list), 17);
  EXPECT_EQ(count_of(help_list), 2);
  EXPECT_EQ(count_of(door_resets), 6);
  EXPECT_GE(count_of(put_resets), 3);
  int shops = 0, specials = 0, equipped = 0, carried = 0;
  const std::string specfuns = list_text("SPECFUNS.LST");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    if (mob->shop != nullptr) {
      shops++;
      EXPECT_NE(mob->shop->profit_buy, 100);
    }
    if (mob->special_function != nullptr) {
      specials++;
      // The closing ~ is part of the search, so a name that is merely the beginning of a listed
      // one is not accepted.
      EXPECT_NE(specfuns.find(std::string(mob->special_function) + "~"),
                std::string::npos)
          << mob->special_function;
    }
  }
  for (reset_class *reset = mob_resets; reset != nullptr; reset = reset->next) {
    equipped += reset->command == 'E';
    carried += reset->command == 'G';
  }
  EXPECT_EQ(shops, 3);
  EXPECT_EQ(specials, 5);
  EXPECT_GT(equipped, 0);
  EXPECT_GT(carried, 0);
  // Every item type is one of the list's, and the common ones are there.
  const std::string types = list_text("ITYPES.LST");
  std::set<int> seen;
  int with_applies = 0, with_extras = 0;
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next) {
    seen.insert(obj->item_type);
    // Both delimiters are searched for as well; without the line break, type 1 would be found in
    // the entry for 10 or 15.
    EXPECT_NE(types.find("~ " + std::to_string(obj->item_type) + "\n"),
              std::string::npos)
        << obj->vnum;
    with_applies += obj->applies != nullptr;
    with_extras += obj->extra_descriptions != nullptr;
  }
  for (int type : {1, 2, 3, 5, 8, 9, 10, 15, 17, 18, 19, 20})
    EXPECT_EQ(seen.count(type), 1u) << type;
  EXPECT_GE(with_applies, 3);
  EXPECT_GE(with_extras, 3);
  // Every exit leads to a room of the area, and each way back exists.
  const int opposite[6] = {2, 3, 0, 1, 5, 4};
  for (room_class *room = room_list; room != nullptr; room = room->next)
    for (int direction = 0; direction < 6; direction++) {
      int16_t to = room->exits[direction].to_room;
      // Zero and negative numbers name no room to look up.
      if (to <= 0)
        continue;
      room_class *there = find_room(to);
      // This has to stop the test, since the next check reads the room's exits through the
      // pointer.
      ASSERT_NE(there, nullptr) << room->vnum << " " << direction;
      EXPECT_EQ(there->exits[opposite[direction]].to_room, room->vnum)
          << room->vnum << " " << direction;
    }

  // The backup reads back into the same area.
  const std::string backup = read_file("HARBOUR.TLV");
  EXPECT_EQ(backup, lifecycle::rendering(area));
  area.close_area();
  // With the original gone, again.are is the only area file left, so load_first_file must pick the
  // backup's text.
  unlink("HARBOUR.ARE");
  write_file("again.are", backup);
  load_first_file();
  leave();
  run();
  // Rendering, reading and rendering again gives the same bytes, so the writer loses nothing it
  // wrote and sorting changes nothing a second time.
  EXPECT_EQ(lifecycle::rendering(area), backup);
  EXPECT_EQ(read_file("again.TLV"), backup);
}

} // namespace
