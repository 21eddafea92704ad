// The extra descriptions of an object or a room: the list of their
// keywords and the window that edits one. Objects and rooms share both;
// the caller gives its own colours.
#ifndef AREAFORGE_EXTRA_DESCRIPTIONS_H
#define AREAFORGE_EXTRA_DESCRIPTIONS_H

#include <cstdint>
#include <string>

#include "area/records.h"

// Adds, edits and deletes the extra descriptions of the list until Esc;
// gives back the head of the list as it is then (null when it became
// empty), since adding the first or deleting the first changes it.
extra_desc *extra_description_list(extra_desc *head, int16_t frame_colour,
                                   int16_t hilite_colour);

// Edits one in a window. Gives back editor_keep (Esc with keywords) or
// editor_delete ('*', or Esc without keywords answered with Y); the list
// does the deleting.
int16_t extra_description_editor(extra_desc &extra, int16_t frame_colour,
                                 int16_t hilite_colour);

// The rows of the list: the keywords of each, in list order.
void extra_description_rows(std::string &rows, const extra_desc *head);

#endif
