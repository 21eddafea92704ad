// A hangup after a re-vnum that planned changes of other files: each of
// those files as the save would write it, as its own .SAV, the list that
// ties the set together, a world that works once the whole set is
// restored, the message when a file of the set is loaded, and a set that
// cannot be complete.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <sstream>

#include "area/emergency_set.h"
#include "area/lifecycle.h"
#include "area/revnum.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "console/signal_ending.h"
#include "editors/way_back.h"
#include "shell/emergency_exit.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::folder_entries;

const std::string set_written =
    "areaforge: unsaved work written to city.SAV, and the changes planned "
    "for 2 other files to their own .SAV; city.SET lists them all: restore "
    "all of them or none";
const std::string city_set = "city.SAV city.are\n"
                             "harbour.SAV harbour.are\n"
                             "forest.SAV forest.are\n";

// Sets a file's modification time, in seconds from one fixed moment.
void age(const std::string &name, int seconds) {
  static const time_t moment = time(nullptr);
  struct timespec times[2] = {{moment + seconds, 0}, {moment + seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0) << name;
}

// The errors the world check finds in the area files; what the server's
// own code needs (a limbo, the school...) this small world has not.
int errors_in_files() {
  int errors = 0;
  world_check_result result = check_folder_world();
  for (const check_finding &finding : result.findings)
    if (finding.error && finding_file(result, finding) != "area.lst")
      errors++;
  return errors;
}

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

bool no_hidden_file() {
  for (const std::string &name : folder_entries())
    if (name[0] == '.')
      return false;
  return true;
}

class emergency_set_test : public lifecycle_test {
protected:
  std::string harbour, forest;

  void SetUp() override {
    lifecycle_test::SetUp();
    copy_world_fixture();
    // The forest leads into the city's temple too: two files to change.
    std::string text = read_file("forest.are");
    text.replace(text.find("0 0 4201"), 8, "0 3020 3001");
    write_file("forest.are", text);
    harbour = read_file("harbour.are");
    forest = read_file("forest.are");
  }
  void TearDown() override {
    console_set_signal_ending(nullptr);
    area.close_area();
    clear_world();
    lifecycle_test::TearDown();
  }
  // Loads the city (first in name order) and moves its hundred 30 to 31,
  // planning the other files' references to follow, as the re-vnum window
  // does on yes.
  void load_and_move_the_city() {
    load_first_file();
    leave();
    run();
    ASSERT_STREQ(area.file_name, "city.are");
    revnum_table table;
    collect_hundreds(table);
    ASSERT_EQ(table.count, 1);
    table.new_hundreds[0] = 31;
    revnum_kept kept = references_kept_beside_world();
    plan_world_updates(table);
    apply_revnum(area, table, kept);
    ASSERT_TRUE(note_area_change("Re-vnum"));
    ASSERT_TRUE(world_updates_pending());
  }
  std::string hang_up() {
    keep_unsaved_work_on_signals(area);
    return console_run_signal_ending(SIGHUP);
  }
  void copy_over(const std::string &from, const std::string &to) {
    write_file(to, read_file(from));
  }
};

TEST_F(emergency_set_test, each_planned_file_is_copied_as_the_save_writes_it) {
  load_and_move_the_city();
  EXPECT_EQ(hang_up(), set_written);
  EXPECT_EQ(read_file("city.SET"), city_set);
  EXPECT_EQ(read_file("city.SAV"), lifecycle::rendering(area));
  EXPECT_NE(read_file("harbour.SAV").find("1 3120 3101"), std::string::npos);
  EXPECT_NE(read_file("forest.SAV").find("0 3120 3101"), std::string::npos);
  // Never over the files themselves, and nothing half written beside.
  EXPECT_EQ(read_file("harbour.are"), harbour);
  EXPECT_EQ(read_file("forest.are"), forest);
  EXPECT_TRUE(no_hidden_file());

  const std::string harbour_copy = read_file("harbour.SAV");
  const std::string forest_copy = read_file("forest.SAV");
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), harbour_copy);
  EXPECT_EQ(read_file("forest.are"), forest_copy);
  EXPECT_EQ(read_file("city.are"), read_file("city.SAV"));
  // Saved, the plan written: nothing is left to keep.
  EXPECT_EQ(keep_unsaved_work(SIGHUP), "");
}

// A planned way back is part of the set too: the harbour's copy holds the
// exit back to the temple that the save would put in.
TEST_F(emergency_set_test, a_planned_way_back_is_copied_with_the_set) {
  load_first_file();
  leave();
  run();
  ASSERT_STREQ(area.file_name, "city.are");
  room_class &temple = *find_room(3001);
  temple.exits[1].to_room = 4200;
  headless_keys("y");
  offer_way_back(temple, 1, 0);
  ASSERT_TRUE(world_updates_pending());
  EXPECT_EQ(hang_up(),
            "areaforge: unsaved work written to city.SAV, and the changes "
            "planned for 1 other file to its own .SAV; city.SET lists them "
            "all: restore all of them or none");
  std::string quay_exits = "0 0 4201\nS\n";
  std::string expected = harbour;
  expected.replace(expected.find(quay_exits), quay_exits.size(),
                   "0 0 4201\nD3\n\n~\n~\n0 0 3001\nS\n");
  EXPECT_EQ(read_file("harbour.SAV"), expected);
  EXPECT_EQ(read_file("harbour.are"), harbour);
}

TEST_F(emergency_set_test, the_whole_set_restored_gives_a_working_world) {
  load_and_move_the_city();
  ASSERT_EQ(hang_up(), set_written);
  area.close_area();
  clear_world();
  ASSERT_EQ(errors_in_files(), 0);
  // The area's copy alone leaves the other files' references nowhere.
  copy_over("city.SAV", "city.are");
  EXPECT_GT(errors_in_files(), 0);
  std::istringstream list(read_file("city.SET"));
  std::string copy, file;
  int restored = 0;
  while (list >> copy >> file) {
    copy_over(copy, file);
    restored++;
  }
  EXPECT_EQ(restored, 3);
  EXPECT_EQ(errors_in_files(), 0);
  if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
    GTEST_SKIP() << "no game server beside the project to boot the world";
  EXPECT_EQ(boot_here(), "READY\n");
}

// A file another editor changed since it was read is copied as the save
// would write it: read again, its numbers found anew. The text editor's
// typing in the scratch buffer outlives that reading.
TEST_F(emergency_set_test, a_file_changed_since_read_is_copied_as_it_stands) {
  load_and_move_the_city();
  write_file("harbour.are", "\n\n" + harbour);
  strcpy(scratch_buffer, "Typed in the editor");
  EXPECT_EQ(hang_up(), set_written);
  EXPECT_STREQ(scratch_buffer, "Typed in the editor");
  const std::string copy = read_file("harbour.SAV");
  EXPECT_EQ(copy.compare(0, 3, "\n\n#"), 0);
  EXPECT_NE(copy.find("1 3120 3101"), std::string::npos);
  ASSERT_TRUE(save_current_area(area));
  EXPECT_EQ(read_file("harbour.are"), copy);
}

TEST_F(emergency_set_test, loading_a_file_of_the_set_tells_of_the_set) {
  load_and_move_the_city();
  ASSERT_EQ(hang_up(), set_written);
  area.close_area();
  clear_world();
  for (const char *name : {"city", "harbour", "forest"}) {
    age(std::string(name) + ".are", -60);
    age(std::string(name) + ".SAV", 0);
  }
  age("city.SET", 0);
  const struct {
    const char *what;
    int entry; // in the load list: city, forest, harbour
    int harbour_copy_age;
    std::string message;
  } cases[] = {
      {"the area", 0, 0,
       "   An Emergency Copy is Newer:\n   city.SAV\n"
       "   (with 2 Other Files, city.SET)"},
      {"another file of the set", 2, 0,
       "   An Emergency Copy is Newer:\n   harbour.SAV\n"
       "   (with 2 Other Files, city.SET)"},
      {"a copy written alone after the set", 2, 30,
       "\n   An Emergency Copy is Newer:\n   harbour.SAV"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    age("harbour.SAV", c.harbour_copy_age);
    choose(lifecycle::load);
    for (int i = 0; i < c.entry; i++)
      headless_extended_key(key_down);
    type("\r ");
    leave();
    run();
    EXPECT_EQ(times_shown(c.message), 1);
    area.close_area();
    clear_world();
  }
}

TEST_F(emergency_set_test, a_set_that_cannot_be_complete_leaves_none_of_it) {
  const struct {
    const char *what;
    bool folder;      // a folder where the forest's copy goes
    bool shared_copy; // a file of the world whose copy is the harbour's
    std::string why;
  } cases[] = {
      {"a folder in a copy's place", true, false, "forest.SAV: Is a directory"},
      {"two files that would share a copy", false, true,
       "harbour.zone and harbour.are would share harbour.SAV"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.folder) {
      ASSERT_EQ(mkdir("forest.SAV", 0755), 0);
    }
    if (c.shared_copy) {
      std::string old = forest;
      old.replace(old.find("#5000"), 5, "#5100");
      write_file("harbour.zone", old);
      write_file("area.lst",
                 "city.are\nharbour.are\nforest.are\nharbour.zone\n$\n");
    }
    load_and_move_the_city();
    EXPECT_EQ(hang_up(),
              "areaforge: unsaved work written to city.SAV, but the changes "
              "planned for other files could not be written (" +
                  c.why +
                  "); restored alone, it leaves their references pointing "
                  "nowhere");
    EXPECT_TRUE(file_exists("city.SAV"));
    EXPECT_FALSE(file_exists("harbour.SAV"));
    EXPECT_FALSE(file_exists("city.SET"));
    EXPECT_TRUE(no_hidden_file());
    area.close_area();
    clear_world();
    rmdir("forest.SAV");
    unlink("city.SAV");
    unlink("harbour.zone");
    copy_world_fixture();
    write_file("forest.are", forest);
  }
}

} // namespace
