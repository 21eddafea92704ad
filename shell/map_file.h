// "--map FILE [-o OUT]": the picture of an area's map, or of a world's,
// without a terminal.
#ifndef AREAFORGE_MAP_FILE_H
#define AREAFORGE_MAP_FILE_H

#include <string>

// Reads the area file as the editor opens it (with the world of its
// folder's area.lst) and writes its map as SVG to the output, or to
// standard output when the output is "". A folder, or an area.lst, gives
// the map of the folder's whole world instead. Gives the exit status: 0
// when written, 1 when the file does not read, the folder has no area.lst
// or the output cannot be written, with one line on standard error saying
// why.
int run_map_picture(const std::string &file, const std::string &output);

#endif
