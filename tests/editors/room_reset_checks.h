// Checks shared by the tests of the room, exit and reset editors.
#ifndef AREAFORGE_TESTS_ROOM_RESET_CHECKS_H
#define AREAFORGE_TESTS_ROOM_RESET_CHECKS_H

#include <string>

#include "area/records.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

// The four corners of a window in its frame colour (the frame rows may
// carry a name or a footer box's tees).
inline bool window_corners(int x1, int y1, int x2, int y2, int colour) {
  return character_at(x1, y1) == 201 && character_at(x2, y1) == 187 &&
         character_at(x1, y2) == 200 && character_at(x2, y2) == 188 &&
         attribute_at(x1, y1) == colour && attribute_at(x2, y2) == colour;
}

// Appends an extra description to a list.
inline extra_desc *append_extra(extra_desc *&list, const char *keywords,
                                const char *description) {
  extra_desc *extra = new extra_desc;
  extra->keywords = copy_text(keywords);
  extra->description = copy_text(description);
  extra_desc **tail = &list;
  while (*tail != nullptr)
    tail = &(*tail)->next;
  *tail = extra;
  return extra;
}

// The letters and numbers of a reset list, "M3000,1,300 E3100,1,5 ...".
inline std::string reset_list_text(const reset_class *list) {
  std::string text;
  for (const reset_class *p = list; p != nullptr; p = p->next) {
    if (!text.empty())
      text += " ";
    text += p->command + std::to_string(p->arg1) + "," +
            std::to_string(p->arg2) + "," + std::to_string(p->arg3);
  }
  return text;
}

#endif
