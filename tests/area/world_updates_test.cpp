// A plan of updates for other files once other updates are written: what
// it asks of the numbers the files hold now.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "area/world_updates.h"

namespace {

using moves = std::map<int16_t, int16_t>;

// Builds a plan that touches rooms only: each pair is the number a file holds now and the one it
// is to hold. The file is named as one to write only when there are moves, so an empty list gives
// an empty plan.
planned_world_updates plan_of(const moves &rooms, const char *file) {
  planned_world_updates plan;
  plan.moves[static_cast<int>(reference_kind::room)].insert(rooms.begin(),
                                                            rooms.end());
  if (!rooms.empty())
    plan.files.insert(file);
  return plan;
}

// Copies the room moves into an ordered map, so that a result can be compared with a case's
// literal.
moves rooms_of(const planned_world_updates &plan) {
  const auto &rooms = plan.moves[static_cast<int>(reference_kind::room)];
  return moves(rooms.begin(), rooms.end());
}

TEST(world_updates_test, a_plan_follows_the_updates_written) {
  // Each written pair a to b means the files now hold b. If the plan had a to c, the result needs
  // b to c, and nothing when b equals c; if the plan said nothing of a, b has to go back to a.
  // Planned 3001 to 3201 with 3001 to 3101 written leaves 3101 to 3201. Pairs are turned round
  // singly, not chained: 3201 goes back to 3101, not to 3001.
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
    // The two plans name different files, so the set checked below shows which plan each file came
    // from.
    planned_world_updates after = plan_after_written(
        plan_of(c.plan, "city.are"), plan_of(c.written, "harbour.are"));
    EXPECT_EQ(rooms_of(after), c.after);
    // Every file that holds a number to change is one to write.
    std::set<std::string> files;
    // A result without moves must name no file, though both plans did. Otherwise harbour.are is
    // there because it was just written, and city.are only if the plan had moves of its own.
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
  // The object has the same number as the room that was written. Its move must neither cancel
  // against the room's nor be turned round.
  plan.moves[object][3001] = 3101;
  plan.files.insert("forest.are");
  planned_world_updates after =
      plan_after_written(plan, plan_of({{3001, 3101}}, "harbour.are"));
  EXPECT_EQ(rooms_of(after), (moves{{3101, 3001}}));
  EXPECT_EQ(after.moves[object].size(), 1u);
  // The size is checked first because operator[] would add a missing key.
  EXPECT_EQ(after.moves[object][3001], 3101);
}

// Every edit made here is for room 3001 and direction 3, so two of them differ only in target and
// lines unless the caller changes more.
planned_edit exit_to(int16_t to, const char *lines = "") {
  planned_edit edit;
  edit.room = 3001;
  edit.direction = 3;
  edit.to_room = to;
  edit.lines = lines;
  return edit;
}

// An empty list adds no entry for city.are, so the plan expected when nothing remains is a default
// one.
planned_world_updates edits_of(const std::vector<planned_edit> &edits) {
  planned_world_updates plan;
  if (!edits.empty())
    plan.edits["city.are"] = edits;
  return plan;
}

TEST(world_updates_test, lines_written_are_taken_back_or_kept) {
  planned_edit added = exit_to(4201, "D3\n\n~\n~\n0 0 4201\n");
  planned_edit removed = reverse_edit(added);
  removed.lines = added.lines; // as a removal made notes what it took out
  // Another direction as well as another target makes this a separate exit of the same room, which
  // the written one must not cancel.
  planned_edit other = exit_to(4202);
  other.direction = 1;
  // In the second case the planned exit has no lines while the written one has, and they still
  // cancel: the text plays no part in the match.
  const struct {
    const char *what;
    std::vector<planned_edit> plan, written, after;
  } cases[] = {
      {"the state before the exit takes it out",
       {},
       {added},
       {reverse_edit(added)}},
      {"the plan written comes to nothing", {exit_to(4201)}, {added}, {}},
      {"a removal written is put back as it stood",
       {},
       {removed},
       {reverse_edit(removed)}},
      {"a change not written stays planned",
       {exit_to(4201), other},
       {added},
       {other}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    planned_world_updates after =
        plan_after_written(edits_of(c.plan), edits_of(c.written));
    EXPECT_TRUE(after == edits_of(c.after));
    EXPECT_TRUE(after.moves[static_cast<int>(reference_kind::room)].empty());
  }
  // The put back lines are those taken out.
  EXPECT_EQ(reverse_edit(removed).lines, added.lines);
  EXPECT_EQ(reverse_edit(removed).kind, edit_kind::add_exit);
}

} // namespace
