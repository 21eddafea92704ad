// A plan of updates for other files once other updates are written: what
// it asks of the numbers the files hold now.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "area/world_updates.h"

namespace {

using moves = std::map<int16_t, int16_t>;

planned_world_updates plan_of(const moves &rooms, const char *file) {
  planned_world_updates plan;
  plan.moves[static_cast<int>(reference_kind::room)].insert(rooms.begin(),
                                                            rooms.end());
  if (!rooms.empty())
    plan.files.insert(file);
  return plan;
}

moves rooms_of(const planned_world_updates &plan) {
  const auto &rooms = plan.moves[static_cast<int>(reference_kind::room)];
  return moves(rooms.begin(), rooms.end());
}

TEST(world_updates_test, a_plan_follows_the_updates_written) {
  const struct {
    const char *what;
    moves plan, written, after;
  } cases[] = {
      {"the state before the move moves it back",
       {},
       {{3001, 3101}},
       {{3101, 3001}}},
      {"the plan written comes to nothing", {{3001, 3101}}, {{3001, 3101}}, {}},
      {"a later move starts from the number written",
       {{3001, 3201}},
       {{3001, 3101}},
       {{3101, 3201}}},
      {"moves one after the other go back one by one",
       {},
       {{3001, 3101}, {3101, 3201}},
       {{3101, 3001}, {3201, 3101}}},
      {"a move of another number stays",
       {{5000, 6000}},
       {{3001, 3101}},
       {{3101, 3001}, {5000, 6000}}},
      {"a number moved away is in no file",
       {{3001, 4001}},
       {{3001, 3101}},
       {{3101, 4001}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    planned_world_updates after = plan_after_written(
        plan_of(c.plan, "city.are"), plan_of(c.written, "harbour.are"));
    EXPECT_EQ(rooms_of(after), c.after);
    // Every file that holds a number to change is one to write.
    std::set<std::string> files;
    if (!c.after.empty()) {
      files.insert("harbour.are");
      if (!c.plan.empty())
        files.insert("city.are");
    }
    EXPECT_EQ(after.files, files);
  }
}

TEST(world_updates_test, each_kind_follows_its_own_moves) {
  planned_world_updates plan;
  const int object = static_cast<int>(reference_kind::object);
  plan.moves[object][3001] = 3101;
  plan.files.insert("forest.are");
  planned_world_updates after =
      plan_after_written(plan, plan_of({{3001, 3101}}, "harbour.are"));
  EXPECT_EQ(rooms_of(after), (moves{{3101, 3001}}));
  EXPECT_EQ(after.moves[object].size(), 1u);
  EXPECT_EQ(after.moves[object][3001], 3101);
}

} // namespace
