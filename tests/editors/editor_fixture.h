// Shared by the editor tests: an open area in a folder with the demo
// lists, records made in a line, and the message boxes the user saw.
#ifndef AREAFORGE_TESTS_EDITOR_FIXTURE_H
#define AREAFORGE_TESTS_EDITOR_FIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/records.h"
#include "tests/support/test_support.h"

// Area 3, open, no records; the fourteen demo lists in the folder. Every
// message box shown at a key is kept in messages.
class editor_test : public folder_test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Records are linked at the head: each helper returns the new record.
  mob_class *add_mobile(int16_t vnum, const char *short_description);
  obj_class *add_object(int16_t vnum, const char *short_description);
  room_class *add_room(int16_t vnum, const char *title);
  reset_class *add_reset(char command, int16_t arg1, int16_t arg3);

  // A fresh headless screen without keys; the messages start anew.
  void fresh_screen();

  std::vector<int16_t> mobile_vnums() const;
  int count_resets(const reset_class *list) const;

  // The message boxes shown, one per box, as their texts: lines joined
  // with "\n", blanks at line ends dropped, an empty last line left out.
  const std::vector<std::string> &messages() const;

  area_class area;
};

// The row on which a list's bar (attribute 15) stands between the rows,
// judged at one column; 0 for none, -1 for more than one.
int bar_row(int column, int first_row, int last_row);

// True when every cell of the screen is a light grey blank.
bool screen_is_blank();

#endif
