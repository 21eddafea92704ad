// What the world keeps of area.lst for the check: each word's line, the
// names the server skips, and how the list ends; and a check of the folder
// leaves the world the editor shows as it was.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/world.h"
#include "area/world_check.h"
#include "tests/area/area_fixture.h"

namespace {

class world_listing_test : public area_test {
protected:
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
};

TEST_F(world_listing_test, skipped_names_are_listed_but_not_read) {
  write_file("a.are", "#AREA a~\n#$\n");
  write_file("b.are", "#AREA b~\n#$\n");
  std::string long_name(170, 'x');
  write_file("area.lst", "a.are b.are\n./a.are\n" + long_name + "\n");
  area_world checked;
  read_world(checked, nullptr);
  EXPECT_TRUE(checked.list_read);
  EXPECT_FALSE(checked.list_ended);
  EXPECT_EQ(checked.list_end_line, 4);
  ASSERT_EQ(checked.listings.size(), 4u);
  EXPECT_EQ(checked.listings[0].file, 0u);
  EXPECT_EQ(checked.listings[1].file, 1u);
  EXPECT_EQ(checked.listings[2].line, 2);
  EXPECT_EQ(checked.listings[2].same_as, 0u);
  EXPECT_EQ(checked.listings[2].file, SIZE_MAX);
  EXPECT_TRUE(checked.listings[3].too_long);
  EXPECT_EQ(checked.listings[3].file, SIZE_MAX);
  // The two files read, and the place of an open area that has no name.
  ASSERT_EQ(checked.files.size(), 3u);
  EXPECT_TRUE(checked.files[0]->read);
  EXPECT_EQ(checked.files[1]->listed_line, 1);
  EXPECT_TRUE(checked.files[2]->open);
  EXPECT_TRUE(world.files.empty()); // the editor's world is another
}

TEST_F(world_listing_test, what_stopped_the_reading_is_kept) {
  write_file("bad.are", "#AREA bad~\n#NOSUCH\n#$\n");
  write_file("area.lst", "gone.are bad.are\n$\n");
  area_world checked;
  read_world(checked, nullptr);
  EXPECT_TRUE(checked.list_ended);
  ASSERT_EQ(checked.files.size(), 3u);
  EXPECT_TRUE(checked.files[0]->missing);
  EXPECT_EQ(checked.files[0]->problem, "does not exist");
  EXPECT_FALSE(checked.files[1]->read);
  EXPECT_TRUE(checked.files[1]->parse_failed);
  EXPECT_EQ(checked.files[1]->failure.line, 2);
}

TEST_F(world_listing_test, the_check_leaves_the_editors_world_alone) {
  copy_world_fixture();
  FILE *stream = fopen("harbour.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  std::vector<const world_area *> before;
  for (const auto &file : world.files)
    before.push_back(file.get());
  size_t open_index = world.open_index;
  const room_class *temple = world_room(3001).found;
  ASSERT_NE(temple, nullptr);

  world_check_result alone = check_folder_world();
  world_check_result open = check_open_world("harbour.are");
  EXPECT_EQ(alone.files, open.files);

  ASSERT_EQ(world.files.size(), before.size());
  for (size_t i = 0; i < before.size(); i++)
    EXPECT_EQ(world.files[i].get(), before[i]);
  EXPECT_EQ(world.open_index, open_index);
  EXPECT_EQ(world_room(3001).found, temple);
  EXPECT_NE(find_room(4200), nullptr); // the open area's own records
  EXPECT_EQ(find_room(3001), nullptr);
}

} // namespace
