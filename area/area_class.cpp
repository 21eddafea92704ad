#include "area/area_class.h"

#include <cstdlib>

void area_class::close_area() {
  area_number = -1;
  free(area_string);
  area_string = nullptr;
  free(file_name);
  file_name = nullptr;
}
