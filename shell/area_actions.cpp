#include "shell/area_actions.h"

#include "area/lifecycle.h"
#include "walk/walk.h"

namespace {
const char *no_area = "\n      No Area Created or Loaded.";
}

void create_area_action(area_class &area) {
  create_area(area);
}

void load_area_action(area_class &area) {
  load_area(area);
}

void edit_area_action(area_class &area) {
  if (!area.is_open()) {
    area.message_box(no_area);
    return;
  }
  area.message_box("\n   Area editing comes in a later step.");
}

bool save_area_action(area_class &area) {
  return save_current_area(area);
}

void walk_area_action(area_class &area) {
  walk_through_mode(area);
}
