// One small area for the walk-through tests, built record by record so
// that null and empty texts stand exactly where the cases need them.
//
// Rooms: 300 The Gate (exits with and without destinations, doors of each
// reset state, a door without reset, extra descriptions), 301 A Hall,
// 302 (no title, no description, no exits), 303 (empty title), 304.
// Mobiles: two city guards, a captain and a missing mobile in 300, a cat in
// 301, a guard in 302, a hermit in 304, a wanderer placed in a room the
// area lacks. Objects: breastplate, bag with put contents, box, statue
// named guard, and a missing object in 300; a bag in 301; a rock in 302.
#ifndef AREAFORGE_TESTS_WALK_FIXTURE_H
#define AREAFORGE_TESTS_WALK_FIXTURE_H

#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/records.h"
#include "tests/support/test_support.h"

void build_walk_area(area_class &area);
// Destroys every record of the nine lists.
void clear_records();

// The reset letters of a list in order, for checks after purges.
std::string reset_letters(const reset_class *list);
int count_rooms();

extern const char *const prompt;
extern const char *const view_300;
extern const char *const view_301;
extern const char *const view_302;
extern const char *const view_303;
extern const char *const view_304;

struct walk_step {
  std::string line;   // typed, without the Enter
  std::string output; // what the command prints
};

// Types each line and Enter, then "quit", and runs walk-through mode.
std::string walk_lines(area_class &area, const std::vector<std::string> &lines);
// The transcript such a walk prints: the entry view, then for each line the
// prompt, its echo and the output, then the prompt and "quit".
std::string walk_transcript(const std::string &entry,
                            const std::vector<walk_step> &steps);

// A test folder with the demo lists and the fixture area loaded.
class walk_test : public folder_test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string walk(const std::vector<walk_step> &steps);
  area_class area;
};

#endif
