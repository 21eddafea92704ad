// The hidden new file of a replacement carries its writer's process id,
// and a later save of the same file removes those of writers that no
// longer run, and only those, sparing what an interrupted save's journal
// still needs.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/save_journal.h"
#include "tests/support/test_support.h"

namespace {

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
  waitpid(child, nullptr, 0);
  return child;
}

// A process that runs until the test ends it.
class running_process {
public:
  running_process() {
    pid = fork();
    if (pid == 0) {
      for (;;)
        pause();
    }
  }
  ~running_process() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid_t pid;
};

std::string temporary(const std::string &file, long pid,
                      const std::string &random = "a1B2c3") {
  return "." + file + "." + std::to_string(pid) + "." + random;
}

class temporary_files_test : public folder_test {};

TEST_F(temporary_files_test, the_new_file_is_hidden_and_names_its_writer) {
  write_file("HARBOUR.ARE", "old");
  file_replacement replacement;
  ASSERT_TRUE(file_replace_begin(replacement, "HARBOUR.ARE"));
  std::vector<std::string> names = hidden_names();
  ASSERT_EQ(names.size(), 1u);
  std::string prefix = ".HARBOUR.ARE." + std::to_string(getpid()) + ".";
  EXPECT_EQ(names[0].compare(0, prefix.size(), prefix), 0) << names[0];
  EXPECT_EQ(names[0].size(), prefix.size() + 6);
  EXPECT_EQ(replacement.temporary, names[0]);
  fputs("new", replacement.stream);
  ASSERT_TRUE(file_replace_commit(replacement));
  EXPECT_TRUE(hidden_names().empty());
  EXPECT_EQ(read_file("HARBOUR.ARE"), "new");
}

TEST_F(temporary_files_test, a_save_removes_what_killed_saves_left) {
  running_process live;
  pid_t gone = ended_process();
  pid_t also_gone = ended_process();
  ASSERT_NE(kill(gone, 0), 0); // nothing runs under the id any more
  write_file("HARBOUR.ARE", "old");
  const std::string stale[] = {temporary("HARBOUR.ARE", gone),
                               temporary("HARBOUR.ARE", also_gone, "ZZZZZZ")};
  const std::string kept[] = {
      temporary("HARBOUR.ARE", live.pid), // a save that still runs
      temporary("HARBOUR.ARE", getpid()), // this process runs
      temporary("OTHER.ARE", gone),       // another file's
      temporary("harbour.are", gone),     // another file's (names are exact)
      ".HARBOUR.ARE.a1B2c3",              // no process id in it
      temporary("HARBOUR.ARE", gone, "a1B2c"),      // not six characters
      temporary("HARBOUR.ARE", gone, "a1B2c3.bak"), // something after it
      temporary("HARBOUR.ARE", gone, "a-B2c3"),     // not from mkstemp
      ".HARBOUR.ARE..a1B2c3",                       // no digits
      ".HARBOUR.ARE.99999999999.a1B2c3",            // beyond any id
  };
  for (const std::string &name : stale)
    write_file(name, "a full-size copy");
  for (const std::string &name : kept)
    write_file(name, "x");
  file_replacement replacement;
  ASSERT_TRUE(file_replace_begin(replacement, "HARBOUR.ARE"));
  fputs("new", replacement.stream);
  ASSERT_TRUE(file_replace_commit(replacement));
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hidden_names(), expected);
  EXPECT_EQ(read_file("HARBOUR.ARE"), "new");
}

TEST_F(temporary_files_test, a_new_file_an_interrupted_save_needs_stays) {
  pid_t gone = ended_process();
  write_file("HARBOUR.ARE", "old");
  const std::string needed = temporary("HARBOUR.ARE", gone);
  const std::string stale = temporary("HARBOUR.ARE", gone, "ZZZZZZ");
  write_file(needed, "the interrupted save's");
  write_file(stale, "half");
  ASSERT_EQ(write_save_journal({journal_rename{
                needed, "HARBOUR.ARE", journal_identity_of("HARBOUR.ARE")}}),
            journal_written::yes);
  file_replacement replacement;
  ASSERT_TRUE(file_replace_begin(replacement, "HARBOUR.ARE"));
  file_replace_abort(replacement);
  std::vector<std::string> expected = {".areaforge-save", needed};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hidden_names(), expected);
  // The next run finishes the save with it.
  EXPECT_EQ(finish_save_journal().completed,
            std::vector<std::string>{"HARBOUR.ARE"});
  EXPECT_EQ(read_file("HARBOUR.ARE"), "the interrupted save's");
}

TEST_F(temporary_files_test, the_first_save_of_a_new_file_cleans_up_too) {
  // A save killed before the file ever existed left its new file.
  pid_t gone = ended_process();
  write_file(temporary("NEW.ARE", gone), "half");
  file_replacement replacement;
  ASSERT_TRUE(file_replace_begin(replacement, "NEW.ARE"));
  file_replace_abort(replacement);
  EXPECT_TRUE(hidden_names().empty());
}

TEST_F(temporary_files_test, a_linked_file_is_cleaned_beside_its_target) {
  // Following the link, the new file stands beside the target: that is
  // where the leftovers of that file are.
  ASSERT_EQ(mkdir("real", 0755), 0);
  write_file("real/HARBOUR.ARE", "old");
  ASSERT_EQ(symlink("real/HARBOUR.ARE", "HARBOUR.ARE"), 0);
  pid_t gone = ended_process();
  write_file("real/" + temporary("HARBOUR.ARE", gone), "half");
  write_file(temporary("HARBOUR.ARE", gone), "another folder's");
  file_replacement replacement;
  ASSERT_TRUE(file_replace_begin(replacement, "HARBOUR.ARE"));
  fputs("new", replacement.stream);
  ASSERT_TRUE(file_replace_commit(replacement));
  EXPECT_EQ(read_file("real/HARBOUR.ARE"), "new");
  EXPECT_EQ(access(("real/" + temporary("HARBOUR.ARE", gone)).c_str(), F_OK),
            -1);
  std::vector<std::string> expected = {temporary("HARBOUR.ARE", gone)};
  EXPECT_EQ(hidden_names(), expected);
}

} // namespace
