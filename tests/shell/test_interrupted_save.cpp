// A save of a world's files stopped at every step (after each new file,
// after the journal, after each rename) and the program started again:
// the files are all as before the save, or, once the start-up finished
// the journal, all as after it; the world checks clean and boots either
// way. Until then `--check` says that a save was interrupted.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "area/interrupted_save.h"
#include "area/lifecycle.h"
#include "area/revnum.h"
#include "area/world.h"
#include "area/world_check.h"
#include "area/world_updates.h"
#include "console/save_set.h"
#include "shell/command_line.h"
#include "tests/shell/test_lifecycle_fixture.h"
#include "ui/bottom_note.h"

namespace {

// What the server's own code looks up (limbo, the school, the objects it
// makes), so that the world checks clean.
std::string base_area() {
  std::string text = "#AREA {1 5} Base~\n\n#HELPS\n0 greeting~\nWelcome.\n~\n"
                     "0 $~\n\n#MOBILES\n#0\n\n#OBJECTS\n";
  for (int vnum : {2, 3, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 3700, 3701,
                   3702, 3703, 3704, 3716})
    text += "#" + std::to_string(vnum) +
            "\nthing~\na thing~\nA thing lies here.~\n~\n13 0 1\n0 0 0 0\n"
            "1 0 0\n";
  text += "#0\n\n#ROOMS\n";
  for (int vnum : {2, 3054, 3700})
    text += "#" + std::to_string(vnum) +
            "\nA Base Room~\nA room the server needs.\n~\n0 0 0\nS\n";
  return text + "#0\n\n#RESETS\nS\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n";
}

const char *const files[] = {"city.are", "harbour.are", "forest.are",
                             "city.TLV", "harbour.TLV", "forest.TLV",
                             "base.are", "area.lst"};
using file_state = std::map<std::string, std::string>; // absent: "(none)"

const char *const journal_error = ".areaforge-save: error: a save was "
                                  "interrupted; start areaforge here to "
                                  "finish it\n";

class interrupted_save_test : public lifecycle_test {
protected:
  void SetUp() override {
    lifecycle_test::SetUp();
    copy_world_fixture();
    write_file("base.are", base_area());
    write_file("area.lst", "base.are\ncity.are\nharbour.are\nforest.are\n$\n");
    // The forest leads into the city too: two other files to patch.
    std::string forest = read_file("forest.are");
    forest.replace(forest.find("0 0 4201"), 8, "0 3020 3001");
    write_file("forest.are", forest);
    old = state();
    // The city, moved from hundred 30 to 31 with the other files'
    // references, as "Update Them(Y/N)?" answered Y plans it.
    FILE *stream = fopen("city.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "city.are", stream, failure));
    revnum_table table;
    collect_hundreds(table);
    ASSERT_EQ(table.count, 1);
    table.new_hundreds[0] = 31;
    revnum_kept kept = references_kept_beside_world();
    plan_world_updates(table);
    apply_revnum(area, table, kept);
    // The set as a whole save writes it.
    ASSERT_EQ(save_in_child(save_step::temporaries, 0), 0);
    saved = state();
    restore(old);
  }
  void TearDown() override {
    clear_world();
    lifecycle_test::TearDown();
  }

  file_state state() {
    file_state files_now;
    for (const char *name : files)
      files_now[name] =
          access(name, F_OK) == 0 ? read_file(name) : std::string("(none)");
    return files_now;
  }
  void restore(const file_state &to) {
    for (const auto &file : to)
      if (file.second == "(none)")
        unlink(file.first.c_str());
      else
        write_file(file.first, file.second);
    for (const std::string &name : lifecycle::folder_entries())
      if (name[0] == '.')
        unlink(name.c_str());
    // The run's own record of its file: no "Changed on Disk" question.
    area.known_file = disk_identity_of("city.are");
  }
  // Saves in a child process that the seam kills after count steps (0: a
  // whole save); the child's status as the shell gives it.
  int save_in_child(save_step step, int count) {
    fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      if (count > 0)
        save_set_stop_after(step, count);
      _exit(save_current_area(area) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  // `areaforge --check` here: its status, its output in checked.
  int check(std::string &checked) {
    testing::internal::CaptureStdout();
    int status = run_world_check({});
    checked = testing::internal::GetCapturedStdout();
    return status;
  }
  void expect_checks_clean_and_boots() {
    std::string checked;
    EXPECT_EQ(check(checked), 0) << checked;
    if (access(AREAFORGE_SHARED_DIR "/merc-server/boot", X_OK) != 0)
      return; // no game server beside the project
    FILE *pipe = popen(AREAFORGE_SHARED_DIR "/merc-server/boot . 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    EXPECT_NE(fgets(line, sizeof line, pipe), nullptr);
    pclose(pipe);
    EXPECT_STREQ(line, "READY\n");
  }

  file_state old, saved;
};

TEST_F(interrupted_save_test, stopped_at_any_step_it_is_all_old_or_all_new) {
  EXPECT_NE(saved, old);
  EXPECT_EQ(saved.at("harbour.TLV"), old.at("harbour.are"));
  EXPECT_EQ(saved.at("forest.TLV"), old.at("forest.are"));
  EXPECT_EQ(saved.at("city.TLV"), "(none)"); // this run read the city
  // Five new files: harbour.are, harbour.TLV, forest.are, forest.TLV and
  // city.are; the two backups are renamed first.
  const struct {
    save_step step;
    int count;
  } stops[] = {{save_step::temporaries, 1}, {save_step::temporaries, 3},
               {save_step::temporaries, 5}, {save_step::journal, 1},
               {save_step::renames, 1},     {save_step::renames, 2},
               {save_step::renames, 4},     {save_step::renames, 5}};
  for (const auto &stop : stops) {
    SCOPED_TRACE(std::to_string(static_cast<int>(stop.step)) + " after " +
                 std::to_string(stop.count));
    restore(old);
    ASSERT_EQ(save_in_child(stop.step, stop.count), 128 + SIGKILL);
    bool decided = stop.step != save_step::temporaries;
    std::string checked;
    EXPECT_EQ(check(checked), decided ? 1 : 0);
    EXPECT_EQ(checked.find(journal_error) == 0, decided) << checked;
    // The program started again.
    finish_interrupted_save();
    take_menu_note();
    EXPECT_EQ(state(), decided ? saved : old);
    expect_checks_clean_and_boots();
  }
}

TEST_F(interrupted_save_test, row_25_says_which_files_the_start_finished) {
  ASSERT_EQ(save_in_child(save_step::renames, 2), 128 + SIGKILL);
  area.close_area();
  clear_world();
  finish_interrupted_save(); // as the start-up does
  leave();
  run();
  ASSERT_FALSE(lifecycle::screens().empty());
  EXPECT_EQ(lifecycle::text_of(lifecycle::screens()[0], 1, 25, 80),
            " Finished an Interrupted Save: harbour.are, forest.are, city.are"
            "                ");
  EXPECT_EQ(state(), saved);
}

TEST_F(interrupted_save_test, loading_finishes_it_before_reading) {
  ASSERT_EQ(save_in_child(save_step::journal, 1), 128 + SIGKILL);
  area.close_area();
  clear_world();
  choose(lifecycle::load);
  type("\r"); // the first of the list: base.are
  leave();
  run();
  EXPECT_EQ(state().at("city.are"), saved.at("city.are"));
  EXPECT_EQ(state().at("harbour.are"), saved.at("harbour.are"));
  EXPECT_FALSE(file_exists(".areaforge-save"));
}

} // namespace
