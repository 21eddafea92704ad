// Creating an area from the main menu, and the file name test behind it.
#include <sys/stat.h>
#include <unistd.h>

#include "area/records.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::folder_entries;

// Tests the main menu's way to a new area: its number, its file name, and what happens when an
// area is already open. Each test queues keys with choose, type and leave, and run plays them;
// then the area, the folder and the recorded screens are checked. The keys must match the boxes
// exactly, one for each message. Rounds that can leave an area open close it at their end, or the
// next would meet the question about saving first.
const char *no_name = "\n        Illegal Filename.";
const char *too_long = "\n     Illegal Filename.  Too Long.";
// Differs from no_name only in its indent, 10 spaces against 8, which is how the tests tell the
// two boxes apart.
const char *cannot_create = "\n          Illegal Filename.";
const char *exists = " A File with the Name Already Exsists.\n"
                     "           Use Anyway(Y/N)?";
const char *not_created = "\n Illegal Filename. Area not Created.";
const char *bad_number = "\n Area Number must be between 0 and 326";
const char *number_not_created = "\nIllegal Area Number. Area not Created.";
const char *save_first = "    Area already Created or Loaded.\n"
                         "            Save First(Y/N)?";

class create_test : public lifecycle_test {};

TEST_F(create_test, window_fields_and_the_new_area) {
  create_with("42", "harbour");
  leave("n");
  run();
  EXPECT_EQ(area.area_number, 42);
  ASSERT_NE(area.file_name, nullptr);
  EXPECT_STREQ(area.file_name, "HARBOUR.ARE");
  EXPECT_EQ(area.area_string, nullptr);
  EXPECT_EQ(mob_list, nullptr);
  EXPECT_EQ(room_list, nullptr);
  // The name test leaves nothing behind; the file comes with the first save.
  EXPECT_TRUE(folder_entries().empty());
  EXPECT_TRUE(asked_to_save_on_exit());

  // The window as it waits for the Esc: labels, values in white.
  const lifecycle::screen &last_in_window =
      last_screen_with(28, 12, "1. Area Number:");
  EXPECT_EQ(lifecycle::text_of(last_in_window, 28, 12, 15), "1. Area Number:");
  EXPECT_EQ(lifecycle::text_of(last_in_window, 28, 13, 12), "2. Filename:");
  EXPECT_EQ(lifecycle::attribute_of(last_in_window, 28, 12), 13);
  EXPECT_EQ(lifecycle::attribute_of(last_in_window, 31, 12), 7);
  // The label's 15 characters fill columns 28 to 42, so the value starts at 44 after one blank.
  // The trailing blanks are compared as well, so nothing else may stand in the field.
  EXPECT_EQ(lifecycle::text_of(last_in_window, 44, 12, 10), "42        ");
  EXPECT_EQ(lifecycle::text_of(last_in_window, 41, 13, 13), "HARBOUR.ARE  ");
  EXPECT_EQ(lifecycle::attribute_of(last_in_window, 44, 12), 15);
  EXPECT_EQ(lifecycle::attribute_of(last_in_window, 41, 13), 15);
  EXPECT_EQ(lifecycle::text_of(last_in_window, 26, 10, 1), "\xc9");
  EXPECT_EQ(lifecycle::attribute_of(last_in_window, 26, 10), 5);
  EXPECT_EQ(lifecycle::text_of(last_in_window, 55, 15, 1), "\xbc");
}

// The name is cut at its first dot, put in capitals and given .ARE, so "a.b.c" becomes A.ARE. The
// limit of 8 counts only what stands before the dot: "abcdefgh.x" fits, "abcdefghi" does not. A
// dollar sign, an apostrophe and a dash are refused at the start but allowed further in, as in
// "a-b$c'd".
TEST_F(create_test, typed_names_and_what_they_become) {
  struct {
    const char *typed;
    const char *result; // null: refused
    const char *message;
  } cases[] = {
      {"abcdefgh", "ABCDEFGH.ARE", nullptr},
      {"abcdefghi", nullptr, too_long},
      {"castle.map", "CASTLE.ARE", nullptr},
      {"Keep.", "KEEP.ARE", nullptr},
      {"a.b.c", "A.ARE", nullptr},
      {"abcdefgh.x", "ABCDEFGH.ARE", nullptr},
      {".x", nullptr, no_name},
      {".", nullptr, no_name},
      {"../x", nullptr, no_name},
      {"A/b", nullptr, no_name},
      {"a/b", nullptr, no_name},
      {"tab\there", "TABHERE.ARE", nullptr}, // the field takes no tab
      // Names the game server's list of area files could not hold.
      {"my area", nullptr, no_name},
      {"$castle", nullptr, no_name},
      {"'castle", nullptr, no_name},
      {"\"castle", nullptr, no_name},
      {"-castle", nullptr, no_name},
      {"a-b$c'd", "A-B$C'D.ARE", nullptr},
  };
  ASSERT_EQ(mkdir("A", 0755), 0); // "A/b" would otherwise be creatable
  for (auto &c : cases) {
    SCOPED_TRACE(c.typed);
    // A refused name shows its message, then Esc shows "not Created":
    // each box takes a key.
    choose(lifecycle::create);
    const char *answer = c.result == nullptr ? " " : "";
    // For "castle.map" this is 1, 7, Enter, 2, the name, Enter, Esc: number 7 in field 1, the name
    // in field 2, and Esc to finish.
    type(std::string("17\r2") + c.typed + "\r" + answer + "\x1b" + answer);
    if (c.result != nullptr)
      leave("n");
    else
      leave();
    run();
    if (c.result != nullptr) {
      ASSERT_NE(area.file_name, nullptr);
      EXPECT_STREQ(area.file_name, c.result);
      EXPECT_EQ(area.area_number, 7);
    } else {
      EXPECT_EQ(area.file_name, nullptr);
      EXPECT_EQ(area.area_number, -1);
      EXPECT_EQ(times_shown(c.message), 1);
      EXPECT_EQ(times_shown(not_created), 1);
    }
    // Compares pointers, which works because the table holds these same constants. An accepted
    // name has a null message, so all four must be absent.
    for (const char *other : {no_name, too_long, cannot_create, exists})
      if (other != c.message) {
        EXPECT_EQ(times_shown(other), 0) << other;
      }
    std::vector<std::string> only_the_folder = {"A"};
    EXPECT_EQ(folder_entries(), only_the_folder);
    EXPECT_TRUE(folder_entries("A").empty());
    area.close_area();
  }
}

TEST_F(create_test, an_empty_name_is_refused) {
  choose(lifecycle::create);
  type("15\r2\r \x1b ");
  leave();
  run();
  EXPECT_EQ(times_shown(no_name), 1);
  EXPECT_EQ(times_shown(not_created), 1);
  EXPECT_FALSE(area.is_open());
}

// Typing "ship" asks for SHIP.ARE, and a name that differs only in case stands in its way too. A
// folder or pipe is refused outright, without the offer to use it that a plain file gets.
TEST_F(create_test, names_that_cannot_be_created) {
  // A folder or a named pipe under the name (in another case, too) is no
  // area file, and the failure seam stands for a folder that may not be
  // written. A pipe must not be opened: that would wait for a writer.
  enum kind { folder, pipe, seam };
  struct {
    const char *name;
    kind what;
  } cases[] = {{"SHIP.ARE", folder},
               {"ship.are", folder},
               {"Ship.Are", pipe},
               {nullptr, seam}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.name == nullptr ? "seam" : c.name);
    if (c.what == folder) {
      ASSERT_EQ(mkdir(c.name, 0755), 0);
    }
    if (c.what == pipe) {
      ASSERT_EQ(mkfifo(c.name, 0644), 0);
    }
    // Makes one open for writing fail, the one by which the name test finds out whether the file
    // can be created.
    if (c.what == seam)
      files_fail_next_open_write();
    choose(lifecycle::create);
    type("13\r2ship\r \x1b ");
    leave();
    run();
    EXPECT_EQ(times_shown(cannot_create), 1);
    EXPECT_EQ(times_shown(exists), 0);
    EXPECT_EQ(times_shown(not_created), 1);
    EXPECT_FALSE(area.is_open());
    if (c.name != nullptr) {
      struct stat info;
      ASSERT_EQ(lstat(c.name, &info), 0);
      EXPECT_TRUE(c.what == folder ? S_ISDIR(info.st_mode)
                                   : S_ISFIFO(info.st_mode));
      // remove deletes an empty folder as well as a pipe, so one call clears both.
      ASSERT_EQ(remove(c.name), 0);
    }
    EXPECT_TRUE(folder_entries().empty());
  }
}

// Only y or Y accepts; "x" counts as a no. A refusal here brings just the final message, so one
// space is typed where other refused names need two.
TEST_F(create_test, an_existing_file_asks_before_it_is_used) {
  write_file("castle.are", "kept as it is");
  struct {
    const char *answer;
    bool used;
  } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"x", false}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.answer);
    choose(lifecycle::create);
    type(std::string("19\r2castle\r") + c.answer + "\x1b" +
         (c.used ? "" : " "));
    leave(c.used ? "n" : "");
    run();
    EXPECT_EQ(times_shown(exists), 1);
    EXPECT_EQ(times_shown(cannot_create), 0);
    if (c.used) {
      ASSERT_NE(area.file_name, nullptr);
      EXPECT_STREQ(area.file_name, "CASTLE.ARE");
      EXPECT_EQ(area.area_number, 9);
    } else {
      EXPECT_EQ(area.file_name, nullptr);
      EXPECT_FALSE(area.is_open());
      EXPECT_EQ(times_shown(not_created), 1);
    }
    EXPECT_EQ(read_file("castle.are"), "kept as it is");
    std::vector<std::string> one = {"castle.are"};
    EXPECT_EQ(folder_entries(), one);
    area.close_area();
  }
}

// The first key picks the field and the rest is its value: 1326 is field 1 with 326. The range
// message leaves the window open, so 400 can still be replaced by 40. With both fields missing,
// the message is about the number, not the name. A refused window ends with -1, so 12 without a
// name is lost.
TEST_F(create_test, area_number_checks) {
  struct {
    const char *keys; // inside the window, before Esc
    int16_t number;   // afterwards
    int range_messages;
    const char *final_message; // null: created
  } cases[] = {
      {"10\r2a\r", 0, 0, nullptr},
      {"1326\r2a\r", 326, 0, nullptr},
      {"1327\r 2a\r", -1, 1, number_not_created},
      {"1999\r 2a\r", -1, 1, number_not_created},
      {"1\r 2a\r", -1, 1, number_not_created}, // Enter keeps -1
      {"2a\r", -1, 0, number_not_created},
      {"1400\r 140\r2a\r", 40, 1, nullptr}, // a good number after a bad one
      {"112\r", 12, 0, not_created},        // no file name
      {"", -1, 0, number_not_created},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.keys);
    choose(lifecycle::create);
    type(std::string(c.keys) + "\x1b" + (c.final_message ? " " : ""));
    leave(c.final_message == nullptr ? "n" : "");
    run();
    EXPECT_EQ(times_shown(bad_number), c.range_messages);
    if (c.final_message == nullptr) {
      EXPECT_EQ(area.area_number, c.number);
      EXPECT_STREQ(area.file_name, "A.ARE");
    } else {
      EXPECT_EQ(times_shown(c.final_message), 1);
      EXPECT_EQ(area.area_number, -1);
      EXPECT_EQ(area.file_name, nullptr); // a good name is dropped too
    }
    area.close_area();
  }
}

TEST_F(create_test, a_refused_number_leaves_the_field_empty) {
  choose(lifecycle::create);
  type("1400\r \x1b ");
  leave();
  run();
  EXPECT_EQ(times_shown(bad_number), 1);
  // The window as it waits for the Esc: -1 is shown as no number at all.
  const lifecycle::screen &waiting =
      last_screen_with(28, 12, "1. Area Number:");
  EXPECT_EQ(lifecycle::text_of(waiting, 44, 12, 10), "          ");
}

// With "x" the creation is dropped and the old area stays; n goes on without saving, and y saves
// the old area first.
TEST_F(create_test, create_over_an_open_area) {
  struct {
    const char *answer;
    bool replaced;
    bool saved;
  } cases[] = {{"x", false, false},
               {"n", true, false},
               {"N", true, false},
               {"y", true, true},
               {"Y", true, true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.answer);
    create_with("5", "old");
    choose(lifecycle::create);
    type(c.answer);
    if (c.replaced)
      type("16\r2new\r\x1b");
    leave("n");
    run();
    EXPECT_EQ(times_shown(save_first), 1);
    if (c.replaced) {
      EXPECT_EQ(area.area_number, 6);
      EXPECT_STREQ(area.file_name, "NEW.ARE");
    } else {
      EXPECT_EQ(area.area_number, 5);
      EXPECT_STREQ(area.file_name, "OLD.ARE");
    }
    std::vector<std::string> expected;
    if (c.saved)
      expected.push_back("OLD.ARE");
    EXPECT_EQ(folder_entries(), expected);
    if (c.saved) {
      // The 8 characters are the line break, "#AREA", a blank and the ~ that ends the title, which
      // is empty because none was set.
      EXPECT_EQ(read_file("OLD.ARE").substr(0, 8), "\n#AREA ~");
    }
    area.close_area();
    unlink("OLD.ARE");
  }
}

TEST_F(create_test, a_failed_save_first_keeps_the_open_area) {
  create_with("5", "old");
  leave("n");
  run();
  ASSERT_STREQ(area.file_name, "OLD.ARE");

  // Set only after the first area exists, as creating it opens a file for writing too and would
  // use up the one failure.
  files_fail_next_open_write();
  choose(lifecycle::create);
  // y asks for the save and the space closes its error message; the creation ends there, so no
  // keys for the window follow.
  type("y ");
  leave("n");
  run();
  EXPECT_EQ(times_shown(save_first), 1);
  EXPECT_EQ(times_shown("\n File Couldn't be Opened.  Not Saved."), 1);
  EXPECT_EQ(area.area_number, 5);
  EXPECT_STREQ(area.file_name, "OLD.ARE");
  EXPECT_TRUE(folder_entries().empty());
  // The failed save must not count as one: the work is still unsaved.
  EXPECT_TRUE(asked_to_save_on_exit());
}

} // namespace
