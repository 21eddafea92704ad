// The order in which the resets of the open area are written. The server
// runs a file's resets in file order: an O reset makes its object at the
// level of the mobile of the last M reset before it, and a P reset fills
// the newest copy of its container made so far. So the resets read from
// a file keep its order, across the letters, and new ones go where they
// change nothing of it:
// - new D, then new R, then new O resets before the first reset read
//   (a new O is made at level 0, as before any M);
// - a new P right after the last read O reset that lays its container on
//   a room's floor, or else after the new O resets;
// - a new G or E right after the reset before it in its M's group;
// - a new M, with its group, after everything else.
// An area made wholly here has no read resets: it is written D, R, O, P,
// then each M with its G and E, each letter in list order.
#ifndef AREAFORGE_RESET_ORDER_H
#define AREAFORGE_RESET_ORDER_H

#include <vector>

class reset_class;

// Every reset of the five lists, each once, in the order written.
std::vector<reset_class *> resets_in_written_order();

#endif
