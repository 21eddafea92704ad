// The check of the world with the open area's records standing in for its
// file: unsaved changes count, findings about them name their record, and
// the open area and its file are left as they were.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"
#include "area/world_check.h"
#include "tests/area/area_fixture.h"

namespace {

class open_world_check_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    copy_world_fixture();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
  static std::vector<std::string> lines(const world_check_result &result) {
    std::vector<std::string> text;
    for (const check_finding &finding : result.findings)
      text.push_back(finding_line(result, finding));
    return text;
  }
  static std::vector<std::string> messages(const world_check_result &result) {
    std::vector<std::string> text;
    for (const check_finding &finding : result.findings)
      text.push_back(finding_text(result, finding));
    std::sort(text.begin(), text.end());
    return text;
  }
  static bool has(const std::vector<std::string> &lines,
                  const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(open_world_check_test, unchanged_it_finds_what_the_file_gives) {
  world_check_result from_file = check_folder_world();
  world_check_result from_memory = check_open_world("harbour.are");
  EXPECT_EQ(messages(from_memory), messages(from_file));
  EXPECT_EQ(from_memory.errors, from_file.errors);
  EXPECT_EQ(from_memory.warnings, from_file.warnings);
  EXPECT_EQ(from_memory.files, 3);
  // The harbour's findings name records; the others keep their lines.
  for (const check_finding &finding : from_memory.findings) {
    SCOPED_TRACE(finding_line(from_memory, finding));
    if (finding_file(from_memory, finding) == "harbour.are") {
      EXPECT_EQ(finding.line, 0);
      EXPECT_FALSE(finding_record(from_memory, finding).empty());
    } else {
      EXPECT_TRUE(finding_record(from_memory, finding).empty());
    }
  }
}

TEST_F(open_world_check_test, unsaved_changes_are_what_is_checked) {
  struct {
    const char *name;
    std::function<void()> change;
    // Whole lines that must turn up after the change, and lines that must not; an empty list asks
    // for nothing.
    std::vector<std::string> present, absent;
  } cases[] = {
      {"a room others name deleted",
       [] { delete find_room(4201); },
       {"forest.are:15: error: exit south of room 5000 leads to room 4201, "
        "which no file defines",
        "harbour.are: room #4200: error: exit east of room 4200 leads to "
        "room 4201, which no file defines",
        "harbour.are: 'M' reset of mobile #3010 in room #4201: error: reset "
        "puts mobile 3010 in room 4201, which no earlier file defines"},
       {}},
      {"a new mobile with unreadable dice",
       [] {
         // Nothing here links the mobile into a list, so the two findings expected below rely on
         // the constructor doing it.
         mob_class *mob = new mob_class(4299);
         replace_text(mob->hit_dice, "1d");
       },
       {"harbour.are: mobile #4299: error: mobile 4299 has hit dice \"1d\", "
        "not of the form NdN+N",
        "harbour.are: mobile #4299: warning: mobile 4299 is loaded by no "
        "reset"},
       {}},
      {"the ferryman's reset gone",
       [] {
         for (reset_class *reset = mob_resets; reset != nullptr;
              reset = reset->next)
           if (reset->command == 'M' && reset->arg1 == 4210) {
             // The loop has to stop right here, as its step would read next from the deleted
             // reset.
             delete reset;
             break;
           }
       },
       {"harbour.are: mobile #4210: warning: mobile 4210 is loaded by no "
        "reset"},
       {"harbour.are: room #4200: warning: room 4200 is reached by no "
        "exit"}},
      {"a kept shop for a keeper no file has",
       [] {
         // The new line hangs behind the first kept shop, so the fixture's harbour must bring at
         // least one.
         kept_shops->next = new kept_shop_line();
         kept_shops->next->keeper = 9999;
       },
       {"harbour.are: shop of mobile #9999: error: shop names keeper 9999, "
        "which no earlier file defines"},
       {}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh world, because the one before it edited the records. Tearing down
    // first keeps the pairs whole: this undoes the framework's SetUp, and the framework's TearDown
    // undoes the last one made here.
    TearDown();
    SetUp();
    std::string file_before = written();
    c.change();
    // Taken after the change and before the check, so that the comparison below shows whether the
    // check altered the records.
    std::string edited = written();
    world_check_result result = check_open_world("harbour.are");
    std::vector<std::string> found = lines(result);
    for (const std::string &line : c.present)
      EXPECT_TRUE(has(found, line)) << line;
    for (const std::string &line : c.absent)
      EXPECT_FALSE(has(found, line)) << line;
    // The check of the files on disk sees none of it.
    for (const std::string &line : lines(check_folder_world()))
      EXPECT_EQ(line.find(" #"), std::string::npos) << line;
    // The open area is left as it was.
    EXPECT_EQ(written(), edited);
    // Guards the row itself: with a change that never reached the written text, the comparison
    // above would prove little.
    EXPECT_NE(edited, file_before);
    EXPECT_NE(find_room(4200), nullptr);
  }
}

TEST_F(open_world_check_test, a_name_not_in_the_folder_joins_without_list) {
  // With both the list and the file gone, the harbour can only come from memory, so the count of 3
  // is two files and the open area.
  remove("area.lst");
  remove("harbour.are");
  world_check_result result = check_open_world("harbour.are");
  EXPECT_EQ(result.files, 3);
  // This finding needs the exits of room 3001, which is not the harbour's, so it shows that the
  // open records are checked against the other files.
  const std::string quay = "harbour.are: room #4200: warning: exit north of "
                           "room 4200 leads to room 3001, whose exit south "
                           "does not lead back";
  EXPECT_TRUE(has(lines(result), quay));
  // The forest's exit finds the unsaved pier.
  EXPECT_FALSE(has(lines(result), "forest.are:15: error: exit south of room "
                                  "5000 leads to room 4201, which no file "
                                  "defines"));
  // Without the open area it is two files, and the harbour is not in it.
  world_check_result alone = check_folder_world();
  EXPECT_EQ(alone.files, 2);
  EXPECT_FALSE(has(lines(alone), quay));
  EXPECT_TRUE(has(lines(alone), "forest.are:15: error: exit south of room "
                                "5000 leads to room 4201, which no file "
                                "defines"));
}

// area.lst as given, one name a line, then "$".
void write_area_list(const std::vector<std::string> &names) {
  FILE *list = fopen("area.lst", "w");
  ASSERT_NE(list, nullptr);
  for (const std::string &name : names)
    fprintf(list, "%s\n", name.c_str());
  fputs("$\n", list);
  fclose(list);
}

TEST_F(open_world_check_test, an_area_the_list_does_not_name_is_checked) {
  write_area_list({"city.are", "forest.are"});
  // A room no exit reaches and an exit into nothing, neither saved.
  room_class *lonely = new room_class(4290);
  lonely->exits[0].to_room = 4299;
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    if (!saved)
      remove("harbour.are");
    else
      ASSERT_TRUE(write_area_file(area, "harbour.are"));
    world_check_result result = check_open_area("harbour.are");
    std::vector<std::string> found = lines(result);
    EXPECT_TRUE(has(found, "harbour.are: room #4290: warning: room 4290 is "
                           "reached by no exit"));
    EXPECT_TRUE(has(found, "harbour.are: room #4290: error: exit north of "
                           "room 4290 leads to room 4299, which no file "
                           "defines"));
    EXPECT_TRUE(has(found, "harbour.are: warning: area.lst does not name "
                           "this file"));
    EXPECT_EQ(result.files, 3);
    // The forest's exit finds the pier of the area being built.
    EXPECT_FALSE(has(found, "forest.are:15: error: exit south of room 5000 "
                            "leads to room 4201, which no file defines"));
    // The file on disk is no part of the world the server reads.
    for (const std::string &line : lines(check_folder_world()))
      EXPECT_EQ(line.find("room 4290"), std::string::npos) << line;
  }
}

TEST_F(open_world_check_test, letter_case_of_a_listed_name_counts) {
  write_area_list({"city.are", "Harbour.are", "forest.are"});
  const std::string missing =
      "area.lst:2: error: names Harbour.are, which does not exist (there is "
      "harbour.are; the server matches names exactly)";
  // The command line's check and the editor's say the same of it.
  EXPECT_TRUE(has(lines(check_folder_world()), missing));
  world_check_result result = check_open_area("harbour.are");
  EXPECT_TRUE(has(lines(result), missing));
  // The open area still stands where the list names it.
  EXPECT_EQ(result.files, 3);
  // ...and, as the server finds it under no name area.lst gives, so do
  // both checks.
  const std::string unnamed = "harbour.are: warning: area.lst does not name "
                              "this file";
  EXPECT_TRUE(has(lines(result), unnamed));
  EXPECT_TRUE(has(lines(check_folder_world()), unnamed));
  EXPECT_FALSE(has(lines(result), "forest.are:15: error: exit south of room "
                                  "5000 leads to room 4201, which no file "
                                  "defines"));
  // Spelt as on disk, nothing is said of it.
  write_area_list({"city.are", "harbour.are", "forest.are"});
  for (const std::string &line : lines(check_open_area("harbour.are")))
    EXPECT_EQ(line.find("Harbour.are"), std::string::npos) << line;
}

} // namespace
