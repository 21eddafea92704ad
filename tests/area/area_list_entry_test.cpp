// The words a save writes into area.lst: where a new line goes, as the
// world reads the list, the rename of a listed area's word, and the names
// the server could not read as one word.
#include <string>
#include <vector>

#include "area/area_list_entry.h"
#include "area/area_list_words.h"
#include "area/world.h"
#include "tests/area/area_fixture.h"

namespace {

class area_list_entry_test : public area_test {
protected:
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
};

// Whatever the list holds, the added name is the last one the world reads
// before the end of the list.
TEST_F(area_list_entry_test, the_added_line_is_the_last_the_world_reads) {
  const std::string long_dollar = "$" + std::string(170, 'x');
  const std::string lists[] = {
      "a.are\n$\n",
      "a.are\n$",
      "a.are $junk b.are\n$",
      "a.are\n" + long_dollar + "\n$\n",
      "'a.are' '$x'b.are\n",
      "a.are\n",
      "",
  };
  for (const std::string &list : lists) {
    SCOPED_TRACE(list);
    write_file("area.lst", with_area_list_line(list, "NEW.ARE"));
    area_world read;
    read_world(read, nullptr);
    EXPECT_TRUE(read.list_ended);
    ASSERT_FALSE(read.listings.empty());
    EXPECT_EQ(read.listings.back().name, "NEW.ARE");
    // The world saw the same end as the line was put before.
    std::string again = with_area_list_line(read_file("area.lst"), "N2.ARE");
    write_file("area.lst", again);
    read_world(read, nullptr);
    ASSERT_FALSE(read.listings.empty());
    EXPECT_EQ(read.listings.back().name, "N2.ARE");
  }
}

TEST_F(area_list_entry_test, a_rename_changes_the_one_word_in_place) {
  struct {
    const char *before, *listed, *after; // after null: not found
  } cases[] = {
      {"city.are\nlimbo.are\n$\n", "limbo.are", "city.are\nNEW.ARE\n$\n"},
      {"city.are   limbo.are  ./limbo.are\r\n$", "limbo.are",
       "city.are   NEW.ARE  ./limbo.are\r\n$"},
      {"./limbo.are limbo.are\n$\n", "./limbo.are", "NEW.ARE limbo.are\n$\n"},
      {"'limbo.are'\n$\n", "limbo.are", "'NEW.ARE'\n$\n"},
      {"limbo.area\n$\n", "limbo.are", nullptr},
      {"$\nlimbo.are\n", "limbo.are", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.before);
    std::string content = c.before;
    EXPECT_EQ(rename_in_area_list(content, c.listed, "NEW.ARE"),
              c.after != nullptr);
    EXPECT_EQ(content, c.after != nullptr ? c.after : c.before);
  }
}

TEST_F(area_list_entry_test, names_the_server_cannot_read_as_one_word) {
  struct {
    std::string name;
    list_name_fault fault;
  } cases[] = {
      {"LIMBO.ARE", list_name_fault::none},
      {"a$'-.are", list_name_fault::none},
      {"my area.are", list_name_fault::blank},
      {"tab\t.are", list_name_fault::blank},
      {"line\n.are", list_name_fault::blank},
      {"'q.are", list_name_fault::quote},
      {"\"q.are", list_name_fault::quote},
      {"$cash.are", list_name_fault::end},
      {"-x.are", list_name_fault::standard_input},
      // The server's word holds 159 characters.
      {std::string(156, 'x') + ".are", list_name_fault::too_long},
      {std::string(155, 'x') + ".are", list_name_fault::none},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(list_name_fault_of(c.name), c.fault);
  }
}

} // namespace
