#include "area/label_space.h"

namespace {

// Boxes are found by the cells of this size that they touch, so that a
// picture of thousands of rooms asks only about its near neighbours.
const int64_t cell_size = 128;

int64_t cell_of(int64_t at) {
  // Rounded down for places left of or above the origin too.
  return at >= 0 ? at / cell_size : -((-at + cell_size - 1) / cell_size);
}

uint64_t cell_key(int64_t x, int64_t y) {
  return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 |
         static_cast<uint32_t>(y);
}

} // namespace

void label_space::add(layer &into, const label_box &box, uint32_t owner) {
  uint32_t index = static_cast<uint32_t>(into.boxes.size());
  into.boxes.push_back(box);
  into.owners.push_back(owner);
  for (int64_t x = cell_of(box.left); x <= cell_of(box.right - 1); x++)
    for (int64_t y = cell_of(box.top); y <= cell_of(box.bottom - 1); y++)
      into.cells[cell_key(x, y)].push_back(index);
}

bool label_space::meets_any(const layer &in, const label_box &box,
                            uint32_t owner) {
  for (int64_t x = cell_of(box.left); x <= cell_of(box.right - 1); x++)
    for (int64_t y = cell_of(box.top); y <= cell_of(box.bottom - 1); y++) {
      auto found = in.cells.find(cell_key(x, y));
      if (found == in.cells.end())
        continue;
      for (uint32_t index : found->second)
        if (in.owners[index] != owner && in.boxes[index].meets(box))
          return true;
    }
  return false;
}

bool label_space::free(const label_box &box, uint32_t owner,
                       bool avoiding) const {
  if (!box.within(bounds))
    return false;
  // What is taken or to avoid has no owner, and so never the asker's.
  if (meets_any(taken, box, owner) || meets_any(kept, box, owner))
    return false;
  return !avoiding || !meets_any(avoided, box, owner);
}
