// "--map FILE [-o OUT]": the options, and the picture written where the
// builder asked from wherever the area file lies.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "area/records.h"
#include "console/files.h"
#include "shell/command_line.h"
#include "shell/map_file.h"
#include "tests/support/test_support.h"

namespace {

// Puts a program name ahead of the words, since parsing is given a main-style argument list. The
// vector has no null pointer after the last word, unlike a real argv, so the parser has to go by
// the count it is passed.
start_options parse(const std::vector<const char *> &words) {
  std::vector<const char *> argv = {"areaforge"};
  argv.insert(argv.end(), words.begin(), words.end());
  return parse_start_options(static_cast<int>(argv.size()), argv.data());
}

// The option and the file may come in either order, with -o before or after them. After "--" a
// word that begins with a dash is a file name, so "-a.are" is accepted as the area.
TEST(map_option, names_the_file_and_the_output) {
  struct {
    std::vector<const char *> words;
    const char *file;
    // Empty when no -o was given.
    const char *output;
  } cases[] = {
      {{"--map", "a.are"}, "a.are", ""},
      {{"a.are", "--map"}, "a.are", ""},
      {{"--map", "a.are", "-o", "a.svg"}, "a.are", "a.svg"},
      {{"-o", "out/a.svg", "--map", "w/a.are"}, "w/a.are", "out/a.svg"},
      {{"--map", "--", "-a.are"}, "-a.are", ""},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    start_options options = parse(c.words);
    EXPECT_EQ(options.action, start_action::map);
    EXPECT_EQ(options.problem, "");
    EXPECT_EQ(options.file, c.file);
    EXPECT_EQ(options.map_output, c.output);
  }
  // Help wins even over a --map that is complete and correct.
  EXPECT_EQ(parse({"--map", "a.are", "--help"}).action, start_action::help);
  // The leading spaces and the newline are part of the search, so the usage line has to match to
  // its very end.
  EXPECT_NE(
      std::string(usage_text())
          .find("       areaforge --map FILE|area.lst|FOLDER [-o OUT.svg]\n"),
      std::string::npos);
}

// In the second case -o takes "a.svg" as its own value, which leaves --map without a file. An
// empty name after -o counts as no name at all.
TEST(map_option, wrong_usage_says_what_was_wrong) {
  struct {
    std::vector<const char *> words;
    const char *problem;
  } cases[] = {
      {{"--map"}, "--map needs a FILE"},
      {{"--map", "-o", "a.svg"}, "--map needs a FILE"},
      {{"--map", "a.are", "b.are"}, "one file at a time"},
      {{"--map", "a.are", "-o"}, "-o needs a file name"},
      {{"--map", "a.are", "-o", ""}, "-o needs a file name"},
      {{"a.are", "-o", "a.svg"}, "-o goes with --map"},
      {{"--check", "-o", "a.svg"}, "-o goes with --map"},
      {{"--map", "--check", "a.are"}, "--map and --check go one at a time"},
      {{"--version", "--map", "a.are"}, "--version takes no other arguments"},
      {{"--map", "a.are", "--output"}, "unknown option '--output'"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.problem);
    start_options options = parse(c.words);
    EXPECT_EQ(options.action, start_action::wrong_usage);
    EXPECT_EQ(options.problem, c.problem);
  }
}

class map_file_test : public folder_test {
protected:
  // The base class goes first, because the paths here are relative to the folder it prepares. A
  // failed ASSERT in SetUp keeps the test body from running on a half-filled world.
  void SetUp() override {
    folder_test::SetUp();
    ASSERT_EQ(mkdir("world", 0755), 0);
    // Run through the shell because the "*" has to be expanded.
    ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/demo/* world/"), 0);
  }
  // The exit status, and what was said on standard error.
  int run(const std::string &file, const std::string &output,
          std::string &said) {
    // Each capture has to be ended by its GetCapturedStderr before the next begins, as Google Test
    // allows one at a time; hence the pairing around this single call.
    testing::internal::CaptureStderr();
    int status = run_map_picture(file, output);
    said = testing::internal::GetCapturedStderr();
    return status;
  }
  // Compared before and after a run to show that the working folder is left as it was. Relative
  // names in later steps depend on that.
  std::string here() {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) != nullptr ? cwd : "";
  }
  // The names of the folder, hidden ones too.
  std::vector<std::string> names(const char *path) {
    std::vector<std::string> found;
    DIR *dir = opendir(path);
    // A folder that cannot be opened gives the same empty list as an empty one, so callers check
    // for an exact count above zero.
    if (dir == nullptr)
      return found;
    while (dirent *entry = readdir(dir))
      if (std::string(entry->d_name) != "." &&
          std::string(entry->d_name) != "..")
        found.push_back(entry->d_name);
    // readdir promises no order, so the tests compare only the number of names.
    closedir(dir);
    return found;
  }
};

TEST_F(map_file_test, the_picture_lands_where_the_builder_named_it) {
  std::string said;
  std::string start = here();
  EXPECT_EQ(run("world/HARBOUR.ARE", "harbour.svg", said), exit_success);
  EXPECT_EQ(said, "");
  EXPECT_EQ(here(), start);
  // Searching backwards from position 0 can match only at the very start, so nothing may come
  // before the XML declaration.
  std::string picture = read_file("harbour.svg");
  EXPECT_EQ(picture.rfind("<?xml", 0), 0u);
  EXPECT_NE(picture.find("<title>#4212 The End of the Long Pier</title>"),
            std::string::npos);
  // Nothing is written beside the area, not even its backup copy.
  EXPECT_EQ(names("world").size(), 15u);
  EXPECT_FALSE(file_exists("world/HARBOUR.TLV"));
  struct stat info;
  ASSERT_EQ(stat("harbour.svg", &info), 0);
  // Both the group and the others read bit must be set; a file left at mode 0600 would fail here.
  EXPECT_EQ(info.st_mode & 0044, 0044u) << "readable by others";
  // Again over the old picture, with the same bytes.
  EXPECT_EQ(run("world/HARBOUR.ARE", "harbour.svg", said), exit_success);
  EXPECT_EQ(read_file("harbour.svg"), picture);
  EXPECT_EQ(names(".").size(), 2u); // world and the picture, nothing left
  // The lists are global, so an area left open would carry over into whatever is loaded next.
  EXPECT_EQ(mob_list, nullptr);     // the area is closed again
  EXPECT_EQ(room_list, nullptr);
}

TEST_F(map_file_test, a_file_that_does_not_read_or_an_output_that_cannot_be) {
  write_file("world/bad.are", "#AREA x~\n#ROOMS\n#5\n");
  // The first two cases fail on the area and the last two on the output, with a good area; all
  // give the same exit status and differ only in the message.
  struct {
    const char *file;
    const char *output;
    const char *said;
  } cases[] = {
      {"world/none.are", "a.svg", "areaforge: world/none.are: no such file\n"},
      {"world/bad.are", "a.svg",
       "world/bad.are:4: End of File in Text('~' Expected)\n"},
      {"world/HARBOUR.ARE", "nowhere/a.svg",
       "areaforge: nowhere/a.svg: No such file or directory\n"},
      {"world/HARBOUR.ARE", "world", "areaforge: world: Is a directory\n"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    std::string said;
    EXPECT_EQ(run(c.file, c.output, said), exit_unusable_file);
    EXPECT_EQ(said, c.said);
    // A failed run must leave neither a picture nor a partial file behind.
    EXPECT_EQ(names(".").size(), 1u) << "only the world folder";
  }
  // The 15 demo files plus bad.are. Adding a file to the demo folder changes this count and the 15
  // in the test above.
  EXPECT_EQ(names("world").size(), 16u);
}

// A folder, or its area.lst, names the whole world; the picture is named
// from where the builder started, and nothing is written in the world.
TEST_F(map_file_test, a_folder_or_its_area_list_gives_the_worlds_map) {
  ASSERT_EQ(mkdir("lands", 0755), 0);
  ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/tests/area/world_map/* lands/"),
            0);
  // All three spellings must give one title: the slash after "lands/" is not doubled, and a bare
  // folder has area.lst added. The ">" and "<" pin the whole text of the element.
  const struct {
    const char *named;
    const char *title;
  } cases[] = {
      {"lands", ">World of lands/area.lst: 4 areas with rooms<"},
      {"lands/", ">World of lands/area.lst: 4 areas with rooms<"},
      {"lands/area.lst", ">World of lands/area.lst: 4 areas with rooms<"}};
  std::string start = here();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.named);
    std::string said;
    EXPECT_EQ(run(c.named, "world.svg", said), exit_success);
    EXPECT_EQ(said, "");
    EXPECT_EQ(here(), start);
    std::string picture = read_file("world.svg");
    EXPECT_NE(picture.find(c.title), std::string::npos);
    EXPECT_NE(picture.find("<g><title>island.are: {1 9} Island</title>"),
              std::string::npos);
  }
  // Still just the copied files after three runs, since world.svg goes to the starting folder.
  EXPECT_EQ(names("lands").size(), 6u);
  EXPECT_EQ(room_list, nullptr);
}

// Another list in the folder does not stand in for area.lst, and when named directly it is treated
// as a single area and refused for its ending.
TEST_F(map_file_test, a_folder_without_an_area_list_has_no_world) {
  write_file("world/HARBOUR.LST", "HARBOUR.ARE\n$\n"); // not area.lst
  const struct {
    const char *named;
    const char *said;
  } cases[] = {{"world", "areaforge: world: no area.lst in it\n"},
               {"world/area.lst", "areaforge: world/area.lst: no such file\n"},
               {"world/HARBOUR.LST",
                "areaforge: world/HARBOUR.LST: not an area file (.are)\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.named);
    std::string said;
    EXPECT_EQ(run(c.named, "a.svg", said), exit_unusable_file);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(names(".").size(), 1u) << "only the world folder";
  }
}

} // namespace
