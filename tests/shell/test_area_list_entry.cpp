// What the first save of an area says about its word in area.lst: the
// rename of the word after a new file name, and the refusal of a name the
// server could not read as one word.
#include <unistd.h>

#include <string>

#include "area/world.h"
#include "editors/findings_list.h"
#include "shell/command_line.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

class area_list_entry_test : public lifecycle_test {
protected:
  void TearDown() override {
    area.close_area();
    clear_world();
    forget_world_check(); // its errors would be asked about at a later Exit
    lifecycle_test::TearDown();
  }
  // Other Options, the ninth line of the area edit menu: the old name
  // wiped out of the field, the new one typed.
  void rename_to(const std::string &typed, size_t old_length) {
    choose(lifecycle::edit);
    for (int i = 0; i < 8; i++)
      headless_extended_key(key_down);
    type("\r1");
    for (size_t i = 0; i < old_length; i++) {
      headless_key(key_backspace);
      headless_extended_key(key_delete);
    }
    type(typed + "\r\x1b\x1b");
  }
  void expect_no_new_file_left_beside() {
    for (const std::string &name : lifecycle::folder_entries())
      EXPECT_NE(name[0], '.') << name;
  }
};

TEST_F(area_list_entry_test, a_renamed_area_offers_to_rename_its_word) {
  struct {
    const char *list, *listed, *answer, *typed, *name, *list_after;
  } cases[] = {
      {"city.are\nlimbo.are\n$\n", "limbo.are", "y", "renamed", "RENAMED.ARE",
       "city.are\nRENAMED.ARE\n$\n"},
      {"city.are\nlimbo.are\n$\n", "limbo.are", "n", "kept", "KEPT.ARE",
       "city.are\nlimbo.are\n$\n"},
      // Only that word changes: the second listing and a "$" without a
      // line break stay as they were.
      {"city.are   ./limbo.are  ./limbo.are\r\n$", "./limbo.are", "y", "other",
       "OTHER.ARE", "city.are   OTHER.ARE  ./limbo.are\r\n$"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.list);
    write_file("limbo.are", lifecycle::small_area);
    write_file("area.lst", c.list);
    load_first_file();
    rename_to(c.typed, 9);
    // Asked at the first save only, whatever the answer.
    choose(lifecycle::save);
    type(c.answer);
    choose(lifecycle::save);
    leave("y"); // the small world lacks what the server needs
    run();
    std::string rename = std::string("\n   Rename ") + c.listed + "\n   to " +
                         c.name + " in area.lst(Y/N)?";
    std::string add =
        std::string("\n   Add ") + c.name + "\n   to area.lst(Y/N)?";
    EXPECT_EQ(times_shown(rename), 1);
    EXPECT_EQ(times_shown(add), 0);
    EXPECT_EQ(read_file("area.lst"), c.list_after);
    EXPECT_EQ(read_file(c.name), lifecycle::rendering(area));
    ASSERT_FALSE(world.files.empty());
    EXPECT_TRUE(world.open_listed);
    EXPECT_EQ(world.files[world.open_index]->name,
              *c.answer == 'y' ? c.name : c.listed);
    expect_no_new_file_left_beside();
    area.close_area();
    clear_world();
    unlink(c.name);
  }
}

TEST_F(area_list_entry_test, a_name_the_server_cannot_read_is_not_offered) {
  struct {
    const char *name, *why;
  } cases[] = {
      {"my area.are", "It Holds a Blank or a Line Break."},
      {"'quoted.are", "It Starts with a Quote."},
      {"$cash.are", "It Starts with \"$\", the List's End."},
      {"-dash.are", "It Starts with \"-\", Standard Input."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    write_file(c.name, lifecycle::small_area);
    write_file("area.lst", "city.are\n$\n");
    // Opened from the command line, the file is read and saved as any.
    ASSERT_TRUE(open_start_file(area, c.name));
    choose(lifecycle::save);
    type(" ");
    choose(lifecycle::save);
    leave("y");
    run();
    std::string refusal =
        std::string("   Illegal Filename for area.lst:\n   ") + c.name +
        "\n   " + c.why;
    EXPECT_EQ(times_shown(refusal), 1); // once in a run
    EXPECT_EQ(times_shown(std::string("\n   Add ") + c.name +
                          "\n   to area.lst(Y/N)?"),
              0);
    EXPECT_EQ(read_file("area.lst"), "city.are\n$\n");
    EXPECT_EQ(read_file(c.name), lifecycle::rendering(area));
    EXPECT_FALSE(world.open_listed);
    area.close_area();
    clear_world();
    unlink(c.name);
  }
}

// area.lst goes into place with the file it names, in one set: when it
// cannot be written, neither is the area, and a later save asks again.
TEST_F(area_list_entry_test, area_lst_and_the_area_are_saved_together) {
  write_file("city.are", lifecycle::small_area);
  write_file("area.lst", "city.are\n$\n");
  create_with("60", "newtown");
  files_fail_open_write_of("area.lst");
  choose(lifecycle::save);
  type("y");
  type(" "); // the message
  bool looked = false;
  when_shown(21, 11, "   area.lst Cannot be Written.", [&] {
    looked = true;
    EXPECT_EQ(read_file("area.lst"), "city.are\n$\n");
    EXPECT_FALSE(file_exists("NEWTOWN.ARE"));
    expect_no_new_file_left_beside();
    files_clear_failures();
  });
  choose(lifecycle::save);
  type("y");
  leave("y"); // the small world lacks what the server needs
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(times_shown("\n   area.lst Cannot be Written.\n   Nothing Saved."),
            1);
  EXPECT_EQ(times_shown("\n   Add NEWTOWN.ARE\n   to area.lst(Y/N)?"), 2);
  EXPECT_EQ(read_file("area.lst"), "city.are\nNEWTOWN.ARE\n$\n");
  EXPECT_EQ(read_file("NEWTOWN.ARE"), lifecycle::rendering(area));
}

} // namespace
