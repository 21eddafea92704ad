// A save's files as one set: nothing changes until every new file is on
// the disk; a save killed at any step is found all old, or all new once
// the next run finished its journal; a failure before the renames leaves
// every file as it was.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/save_journal.h"
#include "console/save_set.h"
#include "tests/support/test_support.h"

namespace {

// The temporaries and the journal of a save have names that begin with a dot, so an empty list
// means that a save left nothing behind. Sorting makes the result independent of the folder's
// order.
std::vector<std::string> hidden_names() {
  std::vector<std::string> names;
  DIR *dir = opendir(".");
  while (struct dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != ".." && name[0] == '.')
      names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// A process that has ended and been reaped: its id runs nothing.
pid_t ended_process() {
  pid_t child = fork();
  if (child == 0)
    _exit(0);
  // Without this wait the child would stay a zombie, and its id would still count as an existing
  // process.
  waitpid(child, nullptr, 0);
  return child;
}

// A backup gets link_handling::replace together with its flag; other members keep the default.
save_member member(const char *name, const char *bytes, bool backup = false) {
  save_member made;
  made.name = name;
  made.bytes = bytes;
  made.backup = backup;
  if (backup)
    made.links = link_handling::replace;
  return made;
}

// Gives the tests one set of files, its two permitted end states, expect_old and expect_new, and a
// way to kill a save between them. The tests call write_old first, so that either state can be
// told from the other by content.
class save_set_test : public folder_test {
protected:
  // Two files and the backup of the first: the backup is renamed first.
  void write_old() {
    write_file("a.are", "old a");
    write_file("b.are", "old b");
    // The backup must not exist beforehand: whether a.TLV is there then tells if its rename took
    // place.
    unlink("a.TLV");
  }
  // The places in this list are what an outcome's member and other refer to: a.are is 0, its
  // backup 1, b.are 2. The backup carries what a.are holds before the save.
  std::vector<save_member> members() {
    return {member("a.are", "new a"), member("a.TLV", "old a", true),
            member("b.are", "new b")};
  }
  bool exists(const char *name) { return access(name, F_OK) == 0; }
  void expect_old() {
    EXPECT_EQ(read_file("a.are"), "old a");
    EXPECT_EQ(read_file("b.are"), "old b");
    EXPECT_FALSE(exists("a.TLV"));
  }
  void expect_new() {
    EXPECT_EQ(read_file("a.are"), "new a");
    EXPECT_EQ(read_file("b.are"), "new b");
    EXPECT_EQ(read_file("a.TLV"), "old a");
  }
  // Runs the set in a child that the seam kills at the step; true when
  // it died that way.
  bool killed_at(save_step step, int count) {
    std::vector<save_member> set = members();
    // Output still buffered would otherwise be copied into the child and could be written twice.
    fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      // Set in the child only, so the seam never stops a save made by the test process itself.
      save_set_stop_after(step, count);
      write_save_set(set);
      // Reached only if the step was never met. The child then ends normally and the caller gets
      // false; _exit keeps it from running the test program's own exit work.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
};

TEST_F(save_set_test, every_file_takes_its_place_and_nothing_is_left) {
  write_old();
  std::vector<save_member> set = members();
  EXPECT_EQ(write_save_set(set).failure, save_failure::none);
  expect_new();
  EXPECT_TRUE(hidden_names().empty());
}

TEST_F(save_set_test, a_save_killed_at_any_step_is_all_old_or_all_new) {
  // The journal is the turning point: killed before it, the save never happened; killed after it,
  // the next run completes it. The last column falls as renames are done: after one only the
  // backup is in place and both files remain, after two b.are remains, after three nothing does,
  // though the journal is still there to be removed.
  const struct {
    save_step step;
    int count;
    bool journal;    // left behind
    bool all_new;    // once the journal is finished
    size_t finished; // files the finishing put in place, backups apart
  } cases[] = {
      {save_step::temporaries, 1, false, false, 0},
      {save_step::temporaries, 2, false, false, 0},
      {save_step::temporaries, 3, false, false, 0},
      {save_step::journal, 1, true, true, 2},
      {save_step::renames, 1, true, true, 2},
      {save_step::renames, 2, true, true, 1},
      {save_step::renames, 3, true, true, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + " " +
                 std::to_string(c.count));
    write_old();
    ASSERT_TRUE(killed_at(c.step, c.count));
    EXPECT_EQ(save_journal_present(), c.journal);
    if (c.step == save_step::renames && c.count == 1) {
      // The backup went first: a file is never new while its backup is not.
      EXPECT_EQ(read_file("a.TLV"), "old a");
      EXPECT_EQ(read_file("a.are"), "old a");
    }
    if (!c.journal)
      expect_old();
    finished_save finished = finish_save_journal();
    EXPECT_EQ(finished.found, c.journal);
    EXPECT_FALSE(finished.left);
    EXPECT_TRUE(finished.kept.empty());
    EXPECT_EQ(finished.completed.size(), c.finished);
    if (c.all_new)
      expect_new();
    else
      expect_old();
    EXPECT_FALSE(save_journal_present());
    // Without a journal, finishing has no record of the temporaries, so they may still lie there
    // until the save below.
    if (c.journal) {
      EXPECT_TRUE(hidden_names().empty());
    }
    // What a killed save left before its journal is cleaned by the next
    // save of those files.
    std::vector<save_member> set = members();
    // By now a.are may be old or new, and a backup has to hold what the file has at the time of
    // the save.
    set[1].bytes = read_file("a.are");
    ASSERT_EQ(write_save_set(set).failure, save_failure::none);
    EXPECT_TRUE(hidden_names().empty());
  }
}

TEST_F(save_set_test, a_failure_before_the_renames_changes_nothing) {
  // Each row stops the save at a different point, and the member is the place in members() of the
  // file that failed: 2 for b.are. In the last row an empty journal file is enough to count as
  // another save.
  const struct {
    const char *what;
    void (*arrange)();
    save_failure failure;
    size_t member;
  } cases[] = {
      {"b.are may not be written", [] { files_fail_open_write_of("b.are"); },
       save_failure::not_begun, 2},
      {"a.are's new file fails", [] { files_fail_writes_after(2); },
       save_failure::not_written, 0},
      {"another save's journal",
       [] { std::fclose(fopen(".areaforge-save", "w")); }, save_failure::busy,
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    write_old();
    // Unlike in the other tests a backup exists already, so it can be seen that a failed save does
    // not touch it.
    write_file("a.TLV", "older backup");
    c.arrange();
    std::vector<save_member> set = members();
    save_outcome outcome = write_save_set(set);
    // Cleared at once, so that a failure not used up cannot reach the next case.
    files_clear_failures();
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.member, c.member);
    EXPECT_EQ(read_file("a.are"), "old a");
    EXPECT_EQ(read_file("b.are"), "old b");
    EXPECT_EQ(read_file("a.TLV"), "older backup");
    std::vector<std::string> left;
    // The journal belongs to the other save, so the refused one must leave it where it is.
    if (c.failure == save_failure::busy)
      left.push_back(".areaforge-save");
    EXPECT_EQ(hidden_names(), left);
    unlink(".areaforge-save");
  }
}

TEST_F(save_set_test, two_members_of_one_file_stop_the_save) {
  write_old();
  std::vector<save_member> set = members();
  // write_old removed a.TLV, so neither spelling is on the disk: the clash has to be found between
  // the members themselves. The later one, 3, is reported as the member and the earlier, 1, as the
  // other.
  set.push_back(member("A.TLV", "old b", true)); // a.TLV, ignoring case
  save_outcome outcome = write_save_set(set);
  EXPECT_EQ(outcome.failure, save_failure::same_target);
  EXPECT_EQ(outcome.member, 3u);
  EXPECT_EQ(outcome.other, 1u);
  expect_old();
  EXPECT_TRUE(hidden_names().empty());
}

TEST_F(save_set_test, a_target_changed_since_keeps_the_new_file_aside) {
  write_old();
  // Killed with the journal complete but no rename done: both files are still old and the new
  // contents wait in temporaries.
  ASSERT_TRUE(killed_at(save_step::journal, 1));
  // Someone restored b.are from elsewhere before the next run.
  write_file("b.are", "restored b");
  // a.are is as the journal recorded it and is completed. b.are is not, so it keeps its restored
  // text and the new contents are put beside it under another name. Neither version is lost, and
  // the journal can go.
  finished_save finished = finish_save_journal();
  EXPECT_EQ(finished.completed, std::vector<std::string>{"a.are"});
  ASSERT_EQ(finished.kept.size(), 1u);
  EXPECT_EQ(finished.kept[0].target, "b.are");
  EXPECT_EQ(finished.kept[0].kept, "b.are.new-save");
  EXPECT_EQ(read_file("a.are"), "new a");
  EXPECT_EQ(read_file("b.are"), "restored b");
  EXPECT_EQ(read_file("b.are.new-save"), "new b");
  EXPECT_FALSE(save_journal_present());
}

TEST_F(save_set_test, a_journal_never_finished_started_no_rename) {
  write_old();
  write_file(".a.are.1.a1B2c3", "new a");
  // This journal lacks the closing end line, as if the save died while writing it. Renames begin
  // only after a whole journal, so none can have happened, and the temporary can be dropped. The
  // owner has ended, so the journal is not taken for that of a running save.
  write_file(".areaforge-save",
             "areaforge save journal\nowner " +
                 std::to_string(ended_process()) +
                 "\nrename .a.are.1.a1B2c3 a.are 0 0 0 0 0 0\n");
  finished_save finished = finish_save_journal();
  EXPECT_TRUE(finished.found);
  EXPECT_TRUE(finished.completed.empty());
  expect_old();
  EXPECT_TRUE(hidden_names().empty());
}

TEST_F(save_set_test, the_journal_of_a_save_still_running_stays) {
  // This child only sleeps: its id stands for a save that is still at work, whose files nobody
  // else may finish or remove.
  pid_t live = fork();
  if (live == 0) {
    for (;;)
      pause();
  }
  write_old();
  write_file(".a.are.1.a1B2c3", "new a");
  // Complete with its end line, so the live owner is the only reason not to finish it.
  const std::string journal =
      "areaforge save journal\nowner " + std::to_string(live) +
      "\nrename .a.are.1.a1B2c3 a.are 0 0 0 0 0 0\nend\n";
  write_file(".areaforge-save", journal);
  finished_save finished = finish_save_journal();
  // The child never ends by itself, so it is killed and reaped before the results are checked.
  kill(live, SIGKILL);
  waitpid(live, nullptr, 0);
  EXPECT_TRUE(finished.running);
  EXPECT_TRUE(finished.completed.empty());
  EXPECT_EQ(read_file(".areaforge-save"), journal);
  EXPECT_EQ(read_file("a.are"), "old a");
}

TEST_F(save_set_test, names_with_blanks_go_through_the_journal) {
  // The journal parts its fields with blanks, so a name that contains one must be stored in some
  // other form and come back exactly.
  write_file("odd name%.are", "old");
  std::vector<save_member> set = {member("odd name%.are", "new")};
  // The steps of killed_at are repeated here because that helper saves the set of members(), not
  // this one.
  fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    save_set_stop_after(save_step::journal, 1);
    write_save_set(set);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  EXPECT_EQ(finish_save_journal().completed,
            std::vector<std::string>{"odd name%.are"});
  EXPECT_EQ(read_file("odd name%.are"), "new");
}

} // namespace
