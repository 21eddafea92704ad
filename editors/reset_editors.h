// The editors of one reset: the mob, object and put reset screens, and in
// the mob reset screen the mobile's equipment and inventory with the
// windows that edit one equipment or give reset.
#ifndef AREAFORGE_RESET_EDITORS_H
#define AREAFORGE_RESET_EDITORS_H

#include <cstdint>

#include "area/records.h"

// Full screens on an 'M', 'O' or 'P' reset. Each expects a blank screen
// and leaves one. They give back editor_keep (Esc), editor_delete ('*';
// the caller deletes, an 'M' reset with its group) or
// editor_deleted_itself: Esc on a reset that still names no mobile,
// object, room or container, answered with Y, has deleted it.
int16_t mob_reset_editor(reset_class &reset);
int16_t object_reset_editor(reset_class &reset);
int16_t put_reset_editor(reset_class &reset);

// The equipment ('E') or inventory ('G') list of an 'M' reset's group,
// until Esc. 'C' adds a reset as the group's first.
void reset_group_list(reset_class &m_reset, char letter);

// Windows over the mob reset screen on an 'E' or 'G' reset, with the
// results of the full screens; the list deletes on editor_delete.
int16_t equipment_reset_editor(reset_class &reset);
int16_t give_reset_editor(reset_class &reset);

// The reset of the letter on the row (from 0) of that letter's list in
// the group of the 'M' reset, or null.
reset_class *group_member(reset_class &m_reset, char letter, int row);
// How many 'E' and 'G' resets follow the 'M' reset up to the next one.
int group_size(const reset_class &m_reset);

// What Esc does in every reset editor. A reset that still names no
// mobile, object, room or container would make the game refuse the whole
// world, so leaving asks first: Y deletes it (an 'M' reset with its
// group) and gives editor_deleted_itself, any other key editor_stay.
int16_t leave_reset_editor(reset_class &reset);
// '*': a delete, or for a reset that names nothing yet the same question.
int16_t delete_from_reset_editor(reset_class &reset);

#endif
