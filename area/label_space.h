// The free space of a picture for its labels: what is taken (boxes, the
// labels placed so far), what is better left free (lines), and the places
// kept for each stub's own end, so that a label placed later never covers
// another or the place where another stub's marker would go.
#ifndef AREAFORGE_LABEL_SPACE_H
#define AREAFORGE_LABEL_SPACE_H

#include <cstdint>
#include <unordered_map>
#include <vector>

// In pixels; right and bottom are outside the box.
struct label_box {
  int64_t left = 0, top = 0, right = 0, bottom = 0;
  bool meets(const label_box &other) const {
    return left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
  }
  bool within(const label_box &other) const {
    return left >= other.left && top >= other.top && right <= other.right &&
           bottom <= other.bottom;
  }
  label_box grown(int64_t by) const {
    return {left - by, top - by, right + by, bottom + by};
  }
};

class label_space {
public:
  // Nothing may stand outside the bounds.
  explicit label_space(const label_box &bounds) : bounds(bounds) {}

  // Taken for good.
  void take(const label_box &box) { add(taken, box, no_owner); }
  // Free, but a label goes elsewhere while it can.
  void avoid(const label_box &box) { add(avoided, box, no_owner); }
  // Kept for the owner: free for its own label only.
  void keep(const label_box &box, uint32_t owner) { add(kept, box, owner); }

  // Whether a label of the owner may go there; the places to avoid count
  // when asked to.
  bool free(const label_box &box, uint32_t owner, bool avoiding) const;

private:
  static const uint32_t no_owner = UINT32_MAX;
  struct layer {
    std::vector<label_box> boxes;
    std::vector<uint32_t> owners;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
  };
  void add(layer &into, const label_box &box, uint32_t owner);
  static bool meets_any(const layer &in, const label_box &box, uint32_t owner);

  label_box bounds;
  layer taken, avoided, kept;
};

#endif
