// The copies the program writes on its own: never through a link, and a
// file that a save would replace without this run having read it is
// copied aside first.
#include <sys/stat.h>
#include <unistd.h>

#include "area/records.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::folder_entries;
using lifecycle::small_area;

class own_copies_test : public lifecycle_test {
protected:
  bool is_regular(const char *name) {
    struct stat info;
    return lstat(name, &info) == 0 && S_ISREG(info.st_mode);
  }
};

TEST_F(own_copies_test, a_link_named_like_the_backup_is_replaced_not_followed) {
  ASSERT_EQ(mkdir("elsewhere", 0755), 0);
  write_file("elsewhere/precious", "must stay");
  struct {
    const char *name;
    const char *target; // where the link leads
  } cases[] = {{"small.TLV", "elsewhere/precious"},
               {"SMALL.tlv", "elsewhere/precious"},
               {"small.TLV", "elsewhere/nothing-yet"}};
  for (auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + c.target);
    write_file("small.are", small_area);
    ASSERT_EQ(symlink(c.target, c.name), 0);
    load_first_file();
    leave();
    run();
    EXPECT_EQ(read_file("elsewhere/precious"), "must stay");
    std::vector<std::string> untouched = {"precious"};
    EXPECT_EQ(folder_entries("elsewhere"), untouched);
    EXPECT_TRUE(is_regular(c.name));
    EXPECT_EQ(read_file(c.name), lifecycle::rendering(area));
    std::vector<std::string> here = {c.name, "elsewhere", "small.are"};
    std::sort(here.begin(), here.end());
    EXPECT_EQ(folder_entries(), here);
    area.close_area();
    unlink(c.name);
  }
}

TEST_F(own_copies_test, use_anyway_copies_the_old_file_before_the_first_save) {
  write_file("castle.are", small_area);
  choose(lifecycle::create);
  type("12\r2castle\ry\x1b");
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(read_file("CASTLE.TLV"), small_area);
  EXPECT_EQ(read_file("castle.are"), lifecycle::rendering(area));
  // A second save of the same run replaces the area file only.
  free(area.area_string);
  area.area_string = copy_text("Second Save");
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(read_file("CASTLE.TLV"), small_area);
  EXPECT_EQ(read_file("castle.are"), lifecycle::rendering(area));
}

TEST_F(own_copies_test, a_loaded_file_is_saved_without_a_copy_of_its_own) {
  write_file("small.are", small_area);
  load_first_file();
  leave();
  run();
  const std::string backup = read_file("small.TLV");
  free(area.area_string);
  area.area_string = copy_text("Changed");
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(read_file("small.TLV"), backup); // still the load's backup
}

TEST_F(own_copies_test, the_save_is_refused_when_the_copy_cannot_be_made) {
  write_file("castle.are", small_area);
  ASSERT_EQ(mkdir("CASTLE.TLV", 0755), 0); // nothing can be written there
  choose(lifecycle::create);
  type("12\r2castle\ry\x1b");
  choose(lifecycle::save);
  type(" ");
  leave("n");
  run();
  // The message names the copy that failed.
  EXPECT_EQ(
      times_shown("\n   CASTLE.TLV Cannot be Written.\n   Nothing Saved."), 1);
  EXPECT_EQ(read_file("castle.are"), small_area);
  EXPECT_TRUE(asked_to_save_on_exit()); // the work is not on the disk
}

} // namespace
