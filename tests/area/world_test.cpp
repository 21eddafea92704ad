// The world beside the open area: the other files of area.lst read into
// lists of their own, looked up by vnum, kept fresh, and never mixed with
// the open area's records.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/world.h"
#include "tests/area/area_fixture.h"

namespace {

class world_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    copy_world_fixture();
  }
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
  void open_harbour() {
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
};

TEST_F(world_test, the_other_files_are_read_beside_the_open_area) {
  open_harbour();
  ASSERT_EQ(world.files.size(), 3u);
  EXPECT_TRUE(world.open_listed);
  EXPECT_EQ(world.open_index, 1u);
  EXPECT_TRUE(world.files[1]->open);
  EXPECT_EQ(world.files[0]->label, "city");
  EXPECT_EQ(world.files[2]->label, "forest");
  EXPECT_EQ(world.files[0]->area_string, "{5 20} City");
  // The open area's lists hold its own records only.
  EXPECT_EQ(find_room(3001), nullptr);
  EXPECT_NE(find_room(4200), nullptr);
  ASSERT_NE(kept_shops, nullptr); // the baker's shop, of the city
  EXPECT_EQ(kept_shops->keeper, 3010);
  EXPECT_EQ(kept_shops->next, nullptr);

  world_record<room_class> temple = world_room(3001);
  ASSERT_NE(temple.found, nullptr);
  EXPECT_STREQ(temple.found->title, "The Temple Of Mota");
  EXPECT_EQ(temple.file, world.files[0].get());
  EXPECT_TRUE(read_before_open(temple.file));
  world_record<room_class> clearing = world_room(5000);
  ASSERT_NE(clearing.found, nullptr);
  EXPECT_FALSE(read_before_open(clearing.file));
  EXPECT_STREQ(world_mobile(3010).found->short_description, "the baker");
  EXPECT_STREQ(world_object(3020).found->short_description, "a brass key");
  // Another file's records stand in vnum order, as a loaded area's do.
  const room_class *first = world.files[0]->lists.rooms;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->next, nullptr);
  EXPECT_EQ(first->vnum, 3001);
  EXPECT_EQ(first->next->vnum, 3002);
  // The open area's own records are not the world's.
  EXPECT_EQ(world_room(4200).found, nullptr);
  EXPECT_EQ(world_mobile(9999).found, nullptr);

  EXPECT_EQ(name_with_file("The Temple Of Mota", *temple.file, 40),
            "The Temple Of Mota (city)");
  EXPECT_EQ(name_with_file("The Temple Of Mota", *temple.file, 12),
            "The T (city)");
  EXPECT_EQ(name_with_file("a\nb", *temple.file, 40), "a b (city)");

  // Saving writes the open area only.
  std::string file = written();
  EXPECT_EQ(file.find("#3001"), std::string::npos);
  EXPECT_NE(file.find("3010  1 0 0 0 0  100 100  0 23  ; the baker"),
            std::string::npos);
}

TEST_F(world_test, an_area_that_area_lst_does_not_name_stands_last) {
  write_file("area.lst", "city.are\nforest.are\n$\n");
  open_harbour();
  ASSERT_EQ(world.files.size(), 3u);
  EXPECT_FALSE(world.open_listed);
  EXPECT_EQ(world.open_index, 2u);
  EXPECT_TRUE(read_before_open(world_room(5000).file));
  // "./" names the same file; a second naming is read once.
  write_file("area.lst", "./city.are\nHARBOUR.ARE\ncity.are\n$\n");
  read_world("harbour.are");
  ASSERT_EQ(world.files.size(), 2u);
  EXPECT_TRUE(world.open_listed);
  EXPECT_EQ(world.open_index, 1u);
  EXPECT_EQ(world.files[0]->label, "city");
}

TEST_F(world_test, a_missing_or_broken_file_is_noted_and_the_rest_read) {
  write_file("area.lst", "gone.are\nbroken.are\ncity.are\n$\n");
  write_file("broken.are", "#AREA x~\n#BOGUS\n");
  open_harbour();
  ASSERT_EQ(world.files.size(), 4u);
  EXPECT_EQ(world.files[0]->problem, "does not exist");
  EXPECT_FALSE(world.files[1]->read);
  EXPECT_EQ(world.files[1]->problem, "Unknown Block Type (line 2)");
  EXPECT_TRUE(world.files[2]->read);
  EXPECT_NE(world_room(3001).found, nullptr);
  EXPECT_NE(find_room(4200), nullptr);
}

TEST_F(world_test, a_changed_file_is_read_again) {
  open_harbour();
  ASSERT_NE(world_room(5000).found, nullptr);
  std::string forest = read_file("forest.are");
  size_t at = forest.find("#5000");
  ASSERT_NE(at, std::string::npos);
  forest.replace(at, 5, "#5001");
  write_file("forest.are", forest + "\n");
  refresh_world();
  EXPECT_EQ(world_room(5000).found, nullptr);
  EXPECT_NE(world_room(5001).found, nullptr);
  EXPECT_NE(find_room(4200), nullptr); // the open area is left alone
}

TEST_F(world_test, without_an_area_lst_the_world_is_the_area_alone) {
  ASSERT_EQ(unlink("area.lst"), 0);
  open_harbour();
  EXPECT_TRUE(world.files.empty());
  EXPECT_EQ(world_room(3001).found, nullptr);
}

} // namespace
