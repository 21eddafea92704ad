// The map of a whole area as an SVG picture, for the builder's notes and
// for the area's web page: every room in the layout of area/map_layout.h,
// a panel for each part of the area and each level of a part.
#ifndef AREAFORGE_MAP_PICTURE_H
#define AREAFORGE_MAP_PICTURE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/map_layout.h"
#include "area/svg_text.h"

struct map_picture_input {
  std::string title; // the heading, as the file's bytes have it
  map_layout layout; // of every room, part by part
  // For each room of the layout: no exit of any file leads into it, and
  // the server does not put players there either.
  std::vector<bool> unreached;
  // Sector numbers and their names from SECTORS.LST (missing: "Sector n").
  std::map<int16_t, std::string> sector_names;
};

// The picture, a whole SVG document in UTF-8.
std::string map_picture(const map_picture_input &input);

// The open area's picture: its rooms, the files of area.lst around it for
// the exits that lead out and the exits that lead in, its sector names.
std::string open_area_map_picture(const area_class &area);

#endif
