#include "shell/area_actions.h"

namespace {
const char *no_area = "\n      No Area Created or Loaded.";
}

void create_area_action(area_class &area) { (void)area; }

void load_area_action(area_class &area) { (void)area; }

void edit_area_action(area_class &area) {
  if (!area.is_open()) {
    area.message_box(no_area);
    return;
  }
  area.message_box("\n   Area editing comes in a later step.");
}

bool save_area_action(area_class &area) {
  (void)area;
  return false;
}

void walk_area_action(area_class &area) {
  if (!area.is_open()) {
    area.message_box(no_area);
    return;
  }
  area.message_box("\n   Walk-through comes in a later step.");
}
