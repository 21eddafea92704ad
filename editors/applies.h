// The applies of an object: the list, the window that edits one, and the
// one-row text that shows an apply.
#ifndef AREAFORGE_APPLIES_H
#define AREAFORGE_APPLIES_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "area/records.h"

// The location names of APPLIES.LST as the file reads now; one reading
// serves every row of a showing.
class apply_location_names {
public:
  apply_location_names();
  // The location's name, "(Unknown)" when the file does not list it, names
  // it with an empty name, or cannot be read.
  std::string name_of(int16_t location) const;
  // The name, then " by %i" with the modifier.
  std::string text_of(const apply_entry &apply) const;

private:
  std::vector<std::pair<int16_t, std::string>> entries;
};

// Adds, edits and deletes the object's applies until Esc.
void apply_list(obj_class &object);

// Edits one apply in a window. Gives back editor_keep (Esc) or
// editor_delete ('*'); the list does the deleting.
int16_t apply_editor(apply_entry &apply);

// The rows of the list: the apply text of each, in list order.
void apply_rows(std::string &rows, const apply_entry *head);

#endif
