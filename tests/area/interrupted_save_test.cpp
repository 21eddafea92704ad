// What row 25 says after the start-up finished an interrupted save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/interrupted_save.h"

namespace {

TEST(interrupted_save_note, says_what_was_finished_and_what_was_kept) {
  // Builds a result with found always set, so the last row below stands for a save that was found
  // but needs no note, not for a run that found none.
  auto finished = [](std::vector<std::string> files,
                     std::vector<std::string> backups,
                     std::vector<finished_save::kept_file> kept, bool left) {
    finished_save done;
    done.found = true;
    done.completed = files;
    done.backups_completed = backups;
    done.kept = kept;
    done.left = left;
    return done;
  };
  std::vector<std::string> many;
  // Twelve names joined in full would take 211 characters. Two names and "+10 more" make 69, while
  // a third name with "+9 more" would make 83, past the 80 allowed below.
  for (int i = 0; i < 12; i++)
    many.push_back("district" + std::to_string(i) + ".are");
  // The first two rows show that a backup is named only when no area file was completed; one kept
  // file is named, two are counted.
  const struct {
    finished_save done;
    const char *line;
  } cases[] = {
      {finished({"harbour.are", "forest.are"}, {"harbour.TLV"}, {}, false),
       " Finished an Interrupted Save: harbour.are, forest.are"},
      {finished({}, {"harbour.TLV"}, {}, false),
       " Finished an Interrupted Save: harbour.TLV"},
      {finished({"harbour.are"}, {}, {{"forest.are", "forest.are.new-save"}},
                false),
       " Kept forest.are.new-save: forest.are Changed Since; Finished "
       "harbour.are"},
      {finished({}, {},
                {{"a.are", "a.are.new-save"}, {"b.are", "b.are.new-save"}},
                false),
       " Kept 2 New Files (.new-save): Their Files Changed Since"},
      {finished({}, {}, {}, true), " Could not Finish an Interrupted Save"},
      {finished(many, {}, {}, false),
       " Finished an Interrupted Save: district0.are, district1.are, +10 "
       "more"},
      // Every rename was made before the end: nothing to say.
      {finished({}, {}, {}, false), ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = interrupted_save_note(c.done);
    EXPECT_EQ(line, c.line);
    // Checked apart from the exact text, so a longer expected line added to the table still fails
    // if it outgrows the row.
    EXPECT_LE(line.size(), 80u);
  }
}

} // namespace
