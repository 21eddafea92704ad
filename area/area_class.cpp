/*
 * Closes the open area by freeing its header texts and emptying the record lists; freed pointers
 * become null because the destructor repeats the close.
 */
#include "area/area_class.h"

#include <cstdlib>

#include "area/records.h"
#include "area/tokenizer.h"
#include "area/undo_history.h"

namespace {

// Each destructor unlinks its record from the head, so this ends.
template <typename record> void destroy_list(record *&head) {
  // The reference matters: with a copied head, the loop would delete the same record twice.
  while (head != nullptr)
    delete head;
}

} // namespace

void area_class::close_area() {
  forget_history_of(*this);
  current_line = 1;
  area_number = -1;
  free(area_string);
  area_string = nullptr;
  free(file_name);
  file_name = nullptr;
  // Left set, this name could make a later area's save ask about a changed file.
  free(known_name);
  known_name = nullptr;
  known_file = disk_identity();
  destroy_list(mob_list);
  destroy_list(obj_list);
  destroy_list(room_list);
  destroy_list(help_list);
  destroy_list(mob_resets);
  destroy_list(obj_resets);
  destroy_list(put_resets);
  destroy_list(door_resets);
  destroy_list(random_resets);
  destroy_kept_lines();
}
