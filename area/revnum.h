// Moving the open area to other vnum hundreds: every vnum of a moved
// hundred, a record's own or a reference to one, keeps its last two digits
// and takes the new hundred.
#ifndef AREAFORGE_REVNUM_H
#define AREAFORGE_REVNUM_H

#include <cstdint>
#include <unordered_set>

#include "area/area_class.h"

// The window offers one key per hundred, "1" to "@".
const int revnum_most_hundreds = 16;

// The hundreds met in the area, in the order first met, each with the
// hundred it moves to (the same one until the user types another).
struct revnum_table {
  int count = 0;
  int16_t old_hundreds[revnum_most_hundreds] = {};
  int16_t new_hundreds[revnum_most_hundreds] = {};
};

// The kinds of record a vnum names.
enum class reference_kind : uint8_t { mobile, object, room };

// References the renumbering leaves as they are, per kind of record they
// name: beside other files, those naming another file's record. A
// record's own vnum always moves.
struct revnum_kept {
  std::unordered_set<int16_t> vnums[3];
  bool keeps(reference_kind kind, int16_t vnum) const {
    return vnums[static_cast<int>(kind)].count(vnum) != 0;
  }
};

// vnum / 100, the remainder dropped (toward zero).
int16_t vnum_hundred(int16_t vnum);

// Fills the table from the records' own vnums (whatever their sign) and
// the references above 0: container keys, exit rooms and keys, and the
// reset arguments that name records. Mobiles, objects, rooms, then the
// reset lists; hundreds past the sixteenth are left out.
void collect_hundreds(revnum_table &table);

// The value moved by the table: the new hundred times 100 plus the last
// two digits (with the value's sign); a value whose hundred is not in the
// table stays.
int16_t map_vnum(const revnum_table &table, int16_t vnum);

// True when the renumbering would turn a vnum it moves into 0 or less: a
// record numbered 0 ends its block in the file, and a reference moved to
// 0 names nothing any more.
bool revnum_makes_vnum_zero(const revnum_table &table,
                            const revnum_kept &kept = revnum_kept());

// Renumbers every record and reference, and the area number when its
// hundred is in the table. Shops and special functions go with their
// mobile. The references kept stay. Nothing is sorted.
void apply_revnum(area_class &area, const revnum_table &table,
                  const revnum_kept &kept = revnum_kept());

#endif
