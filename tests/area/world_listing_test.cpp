// What the world keeps of area.lst for the check: each word's line, the
// names the server skips, and how the list ends; and a check of the folder
// leaves the world the editor shows as it was.
#include <unistd.h>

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

// The listing each one names again, found pairwise: the first earlier
// listing that was read and names the same file.
std::vector<size_t> same_as_pairwise(const area_world &checked) {
  std::vector<size_t> same_as, read;
  for (size_t j = 0; j < checked.listings.size(); j++) {
    same_as.push_back(SIZE_MAX);
    const area_listing &listing = checked.listings[j];
    if (listing.too_long)
      continue;
    for (size_t i : read)
      if (named_file(checked.listings[i].name) == named_file(listing.name)) {
        same_as.back() = i;
        break;
      }
    if (same_as.back() == SIZE_MAX)
      read.push_back(j);
  }
  return same_as;
}

TEST_F(world_listing_test, a_file_listed_again_points_at_its_first_listing) {
  const size_t none = SIZE_MAX;
  const std::string long_name(170, 'x');
  write_file("a.are", "#AREA a~\n#$\n");
  write_file("b.are", "#AREA b~\n#$\n");
  ASSERT_EQ(symlink("a.are", "link.are"), 0);
  struct {
    std::string list;
    std::vector<size_t> same_as;
  } cases[] = {
      {"a.are b.are a.are\n$\n", {none, none, 0}},
      {"a.are ./a.are .//a.are\n$\n", {none, 0, 0}},
      {"gone.are b.are gone.are ./gone.are\n$\n", {none, none, 0, 0}},
      {"link.are a.are\n$\n", {none, 0}},
      // A name that differs in letter case names another (missing) file.
      {"A.ARE a.are A.ARE\n$\n", {none, none, 0}},
      {long_name + " b.are " + long_name + " gone.are b.are\n$\n",
       {none, none, none, none, 1}},
      {"gone.are\n$\ngone.are\n", {none}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.list);
    write_file("area.lst", c.list);
    area_world checked;
    read_world(checked, nullptr);
    std::vector<size_t> same_as, files;
    for (const area_listing &listing : checked.listings) {
      same_as.push_back(listing.same_as);
      if (listing.file != none)
        files.push_back(listing.file);
      EXPECT_EQ(listing.file == none,
                listing.too_long || listing.same_as != none);
    }
    EXPECT_EQ(same_as, c.same_as);
    EXPECT_EQ(same_as, same_as_pairwise(checked));
    // Every file read once, in order, and the open area's place after.
    for (size_t i = 0; i < files.size(); i++)
      EXPECT_EQ(files[i], i);
    EXPECT_EQ(checked.files.size(), files.size() + 1);
  }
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
