// Places on a grid for the boxes of a world's files, so that files linked
// by many exits stand near each other and the lines between them seldom
// cross each other or pass through a box.
#ifndef AREAFORGE_WORLD_LAYOUT_H
#define AREAFORGE_WORLD_LAYOUT_H

#include <cstddef>
#include <cstdint>
#include <vector>

struct world_grid_link {
  size_t a = 0, b = 0;
  int32_t weight = 1; // how strongly the two pull together
};

struct world_grid_place {
  int32_t column = 0, row = 0;
  bool operator==(const world_grid_place &other) const {
    return column == other.column && row == other.row;
  }
};

// The place of each of the boxes, from (0, 0) at the top left; a box is
// as wide as box_width and as high as box_height of its grid cell (both
// fractions of 1), which the lines should not pass through. Files without
// links fill the places left at the end.
std::vector<world_grid_place>
lay_out_world(size_t boxes, const std::vector<world_grid_link> &links,
              double box_width, double box_height);

// The crossings of the lines between the places: each pair of lines that
// share no box and cross, and each line that passes through a box that is
// not one of its ends.
struct world_grid_faults {
  int32_t crossings = 0;
  int32_t through_boxes = 0;
};
world_grid_faults faults_of(const std::vector<world_grid_place> &places,
                            const std::vector<world_grid_link> &links,
                            double box_width, double box_height);

#endif
