// The map of a whole world as an SVG picture: each file of area.lst that
// defines rooms a box with its name, area string, vnums and rooms; a line
// between two boxes for the exits between their files, with their count;
// files that no exit from another file reaches outlined in red.
#ifndef AREAFORGE_WORLD_PICTURE_H
#define AREAFORGE_WORLD_PICTURE_H

#include <string>

// Of the world read_world read; the title heads the picture.
std::string world_map_picture(const std::string &title);

#endif
