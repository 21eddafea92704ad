// Deep copies of records that stand in no list, and the comparison of two
// records field by field: the history of changes keeps the area's state in
// such copies and tells a changed record from an unchanged one with them.
// They are the record classes themselves, so that one comparison serves a
// live record and a copy alike; a copy's next is always null.
#ifndef AREAFORGE_RECORD_COPIES_H
#define AREAFORGE_RECORD_COPIES_H

#include "area/records.h"

// A copy of every field, texts and sub-records included, linked nowhere.
mob_class *unlinked_copy(const mob_class &from);
obj_class *unlinked_copy(const obj_class &from);
room_class *unlinked_copy(const room_class &from);
help_class *unlinked_copy(const help_class &from);
reset_class *unlinked_copy(const reset_class &from);
kept_shop_line *unlinked_copy(const kept_shop_line &from);
kept_special_line *unlinked_copy(const kept_special_line &from);
// A new list of copies of each, in its order, texts copied too.
extra_desc *copy_extra_descriptions(const extra_desc *from);
apply_entry *copy_applies(const apply_entry *from);

// Frees a record that no list holds, without the walk of its list that a
// plain delete makes to unlink it.
void destroy_unlinked(mob_class *record);
void destroy_unlinked(obj_class *record);
void destroy_unlinked(room_class *record);
void destroy_unlinked(help_class *record);
void destroy_unlinked(reset_class *record);
void destroy_unlinked(kept_shop_line *record);
void destroy_unlinked(kept_special_line *record);

// Every field equal, texts by their characters, a null text equal to an
// empty one, since the writer writes both alike; only whether an exit
// without destination is written at all tells them apart there (a null
// description leaves it out). The next pointers are not compared.
bool same_record(const mob_class &a, const mob_class &b);
bool same_record(const obj_class &a, const obj_class &b);
bool same_record(const room_class &a, const room_class &b);
bool same_record(const help_class &a, const help_class &b);
bool same_record(const reset_class &a, const reset_class &b);
bool same_record(const kept_shop_line &a, const kept_shop_line &b);
bool same_record(const kept_special_line &a, const kept_special_line &b);

#endif
