// The header of the one open area.
#ifndef AREAFORGE_AREA_CLASS_H
#define AREAFORGE_AREA_CLASS_H

#include <cstdint>

#include "console/files.h"
#include "ui/util_class.h"

class area_class : public util_class {
public:
  char *area_string = nullptr;
  int16_t area_number = -1; // -1: no area open
  char *file_name = nullptr;
  // The area file as this run last read or wrote it, and the name it had
  // then (null: none yet, as for a created area), so that a save can tell
  // whether someone else changed it since.
  disk_identity known_file;
  char *known_name = nullptr;

  area_class() = default;
  ~area_class() { close_area(); }
  area_class(const area_class &) = delete;
  area_class &operator=(const area_class &) = delete;

  bool is_open() const { return area_number != -1; }
  // Frees every record and the header texts; no area is open afterwards.
  void close_area();
};

#endif
