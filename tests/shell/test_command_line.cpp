// The command line: options, exit statuses, and the file to open.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "area/records.h"
#include "console/files.h"
#include "shell/command_line.h"
#include "tests/support/test_support.h"

namespace {

// Tests the start of the program from the words of the command line to the exit status. The
// parsing tests are tables of words run through parse(), which puts a program name in front and
// calls parse_start_options. The fixture start_file_test then opens real files in a temporary
// folder with open_start_file, which on success also changes the working directory, so these tests
// return to their folder before using relative names again. The last test runs run_world_check and
// compares its output, notes and status.
start_options parse(const std::vector<const char *> &words) {
  std::vector<const char *> argv = {"areaforge"};
  argv.insert(argv.end(), words.begin(), words.end());
  // The vector has no closing null pointer, unlike main's argv, so the parser must go by the
  // count.
  return parse_start_options(static_cast<int>(argv.size()), argv.data());
}

TEST(command_line, options_and_what_they_ask_for) {
  // Help wins over a version request and over extra names. A "--" ends the options, so "-odd.are"
  // after it is a file name, and a "--" with nothing after it adds no argument.
  struct {
    std::vector<const char *> words;
    start_action action;
    const char *file; // null: none
  } cases[] = {
      {{}, start_action::run, nullptr},
      {{"midgaard.are"}, start_action::run, "midgaard.are"},
      {{"--help"}, start_action::help, nullptr},
      {{"-h"}, start_action::help, nullptr},
      {{"--version"}, start_action::version, nullptr},
      {{"--version", "--"}, start_action::version, nullptr},
      {{"--help", "extra"}, start_action::help, nullptr},
      {{"--version", "--help"}, start_action::help, nullptr},
      {{"--", "-odd.are"}, start_action::run, "-odd.are"},
      {{"-"}, start_action::run, "-"}, // a plain name, refused as a file later
  };
  for (auto &c : cases) {
    start_options options = parse(c.words);
    // The first row has no words, and words[0] of an empty vector would be undefined.
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words[0]);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.problem, "");
    // File fields are compared just for run; for help and version the table makes no claim about
    // them.
    if (c.action == start_action::run) {
      EXPECT_EQ(options.has_file, c.file != nullptr);
      if (c.file != nullptr) {
        EXPECT_EQ(options.file, c.file);
      }
    }
  }
  EXPECT_EQ(version_text(), "areaforge 1.5");
  EXPECT_EQ(std::string(usage_text()).rfind("Usage: areaforge [FILE]\n", 0),
            0u);
  EXPECT_EQ(exit_success, 0);
  EXPECT_EQ(exit_unusable_file, 1);
  EXPECT_EQ(exit_wrong_usage, 2);
}

TEST(command_line, wrong_usage_says_what_was_wrong) {
  // The rows also fix which complaint wins. An unknown option is reported even when --help follows
  // it, and --version with --quiet complains about --version, not about the missing --check. After
  // "--", the word "--help" is a plain argument, so --version refuses it instead of help being
  // shown.
  struct {
    std::vector<const char *> words;
    const char *problem;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"a.are", "--bogus", "--help"}, "unknown option '--bogus'"},
      {{"--quiet"}, "--quiet goes with --check"},
      {{"a.are", "--format=json"}, "--format goes with --check"},
      {{"--map", "a.are", "--quiet"}, "--quiet goes with --check"},
      {{"--check", "--format=xml"}, "unknown format 'xml' (text or json)"},
      {{"--check", "--format"}, "unknown option '--format'"},
      {{"--version", "--quiet"}, "--version takes no other arguments"},
      {{"a.are", "b.are"}, "one file at a time"},
      {{"--", "a.are", "-b.are"}, "one file at a time"},
      {{"--version", "extra"}, "--version takes no other arguments"},
      {{"a.are", "--version"}, "--version takes no other arguments"},
      {{"--version", "--check"}, "--version takes no other arguments"},
      {{"--version", "--", "--help"}, "--version takes no other arguments"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.problem);
    start_options options = parse(c.words);
    EXPECT_EQ(options.action, start_action::wrong_usage);
    EXPECT_EQ(options.problem, c.problem);
    // The full text is the problem on a line of its own, followed by the whole usage text.
    EXPECT_EQ(wrong_usage_text(options),
              std::string("areaforge: ") + c.problem + "\n" + usage_text());
  }
}

TEST(command_line, check_takes_any_number_of_files) {
  // Names keep their order wherever --check stands among them. No names at all is valid too and
  // gives an empty list, which run_world_check takes as the folder's own world.
  struct {
    std::vector<const char *> words;
    start_action action;
    std::vector<std::string> files;
  } cases[] = {
      {{"--check"}, start_action::check, {}},
      {{"--check", "a.are", "b.are", "c.are"},
       start_action::check,
       {"a.are", "b.are", "c.are"}},
      {{"a.are", "--check", "b.are"}, start_action::check, {"a.are", "b.are"}},
      {{"--check", "--", "-odd.are"}, start_action::check, {"-odd.are"}},
      {{"--check", "--help"}, start_action::help, {}},
      {{"--check", "a.are", "--help"}, start_action::help, {}},
  };
  for (auto &c : cases) {
    // back() needs at least one word, which the rows here all have.
    SCOPED_TRACE(c.words.back());
    start_options options = parse(c.words);
    EXPECT_EQ(options.action, c.action);
    if (c.action == start_action::check) {
      EXPECT_EQ(options.check_files, c.files);
    }
  }
  EXPECT_NE(
      std::string(usage_text())
          .find("areaforge --check [--quiet] [--format=json] [FILE...]\n"),
      std::string::npos);
}

TEST(command_line, check_forms) {
  // Options may come before --check, so whether they belong to it can be judged only once all
  // words are read. When --format is repeated, the last one counts: json and then text gives text.
  struct {
    std::vector<const char *> words;
    bool errors_only, json;
  } cases[] = {
      {{"--check"}, false, false},
      {{"--check", "--quiet"}, true, false},
      {{"--format=json", "--check", "a.are"}, false, true},
      {{"--check", "--format=json", "--format=text"}, false, false},
      {{"--quiet", "--check", "--format=json"}, true, true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.words.back());
    start_options options = parse(c.words);
    EXPECT_EQ(options.action, start_action::check);
    EXPECT_EQ(options.check_form.errors_only, c.errors_only);
    EXPECT_EQ(options.check_form.json, c.json);
  }
}

class start_file_test : public folder_test {
protected:
  area_class area;
  // Closes the area first, as a test may leave one loaded, and then lets the base fixture finish.
  void TearDown() override {
    area.close_area();
    folder_test::TearDown();
  }
  // What opening the file printed on standard error, and the result.
  std::string open(const std::string &file, bool &opened) {
    // Googletest allows one capture of standard error at a time, so every start here is paired
    // with the fetch below, which also ends it.
    testing::internal::CaptureStderr();
    opened = open_start_file(area, file);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(start_file_test, files_that_cannot_be_used_say_why) {
  ASSERT_EQ(mkdir("world", 0755), 0);
  // Opening a pipe for reading blocks until a writer appears, so the kind of file has to be
  // checked before it is opened, or this row would hang.
  ASSERT_EQ(mkfifo("world/pipe.are", 0644), 0);
  write_file("world/notes.txt", "x");
  write_file("world/bad.are", "#AREA x~\n#MOBILES\n#5\n");
  struct {
    const char *file;
    const char *line;
  } cases[] = {
      {"world/none.are", "areaforge: world/none.are: no such file\n"},
      {"none/x.are", "areaforge: none/x.are: no such file\n"},
      {"world", "areaforge: world: not a regular file\n"},
      {"world/pipe.are", "areaforge: world/pipe.are: not a regular file\n"},
      {"world/notes.txt",
       "areaforge: world/notes.txt: not an area file (.are)\n"},
      {"world/bad.are", "world/bad.are:4: End of File in Text('~' Expected)\n"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    // The names are relative to the test folder, and opening a file can move the process into that
    // file's folder.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // Starts as true, so the check below passes only if the call really sets it to false.
    bool opened = true;
    EXPECT_EQ(open(c.file, opened), c.line);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(area.is_open());
    // The mobile list is global, so records from a file that failed to read must not stay in it.
    EXPECT_EQ(mob_list, nullptr);
  }
  ASSERT_EQ(chdir(folder.c_str()), 0);
  EXPECT_FALSE(file_exists("world/bad.TLV")); // nothing written
}

TEST_F(start_file_test, a_file_is_read_in_its_own_folder) {
  ASSERT_EQ(mkdir("world", 0755), 0);
  // The mixed case of "Keep.Are" shows that the ending is recognized in any case, and that the
  // name is kept as typed.
  write_file("world/Keep.Are", "#AREA {1 5} Keep~\n#MOBILES\n#4201\nk~\ns~\n"
                               "l\n~\n~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 "
                               "1\n#0\n#$\n");
  bool opened = false;
  EXPECT_EQ(open("world/Keep.Are", opened), "");
  EXPECT_TRUE(opened);
  // The folder part is gone from the name, as the process now works inside that folder.
  EXPECT_STREQ(area.file_name, "Keep.Are");
  // The number goes with the vnum: 4201 without its last two digits is 42.
  EXPECT_EQ(area.area_number, 42);
  ASSERT_NE(mob_list, nullptr);
  EXPECT_EQ(mob_list->vnum, 4201);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(std::string(here), folder + "/world");
  EXPECT_FALSE(file_exists("Keep.TLV")); // the backup waits for the screen
  // The open left the process in "world", so this steps back out before the fixture ends.
  ASSERT_EQ(chdir(folder.c_str()), 0);
}

using check_command_test = folder_test;

TEST_F(check_command_test, prints_the_findings_and_gives_the_status) {
  write_file("good.are", "#AREA g~\n#$\n");
  write_file("bad.are", "#AREA b~\n#RESETS\nM 0 1 1 2\nQ 0 1\nS\n#$\n");
  // A file that is not there still counts, so the second row has 3 files. The empty list finds the
  // two files in the folder, and its count reads "1 error" in the singular.
  struct {
    std::vector<std::string> files;
    const char *output;
    int status;
  } cases[] = {
      {{"good.are"}, "0 errors, 0 warnings in 1 file.\n", exit_success},
      {{"good.are", "bad.are", "none.are"},
       "bad.are:4: error: Unknown Reset Type\n"
       "none.are: error: no such file\n"
       "2 errors, 0 warnings in 3 files.\n",
       exit_unusable_file},
      {{}, // the folder's world: every .are file in name order
       "bad.are:4: error: Unknown Reset Type\n"
       "1 error, 0 warnings in 2 files.\n",
       exit_unusable_file},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.output);
    // Both streams are captured apart, since findings and count belong on standard output and the
    // notes on standard error.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = run_world_check(c.files);
    std::string output = testing::internal::GetCapturedStdout();
    std::string notes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, c.output);
    EXPECT_EQ(status, c.status);
    // No list files here and no defaults: said once each, on stderr.
    EXPECT_EQ(notes, "areaforge: SPECFUNS.LST: no such list file; special "
                     "function names are not checked\n"
                     "areaforge: SPELLS.LST: no such list file; spell "
                     "numbers are not checked\n");
  }
}

} // namespace
