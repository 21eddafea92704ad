/*
 * Thin forwarders that hand the caller's area to the lifecycle, editor and walk functions; only
 * the save passes a result back.
 */
#include "shell/area_actions.h"

#include "area/lifecycle.h"
#include "editors/area_edit_menu.h"
#include "walk/walk.h"

void create_area_action(area_class &area) {
  create_area(area);
}

void load_area_action(area_class &area) {
  load_area(area);
}

void edit_area_action(area_class &area) {
  area_edit_menu(area);
}

bool save_area_action(area_class &area) {
  return save_current_area(area);
}

void walk_area_action(area_class &area) {
  walk_through_mode(area);
}
