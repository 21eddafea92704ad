#include "editors/area_keys.h"

#include "editors/findings_list.h"
#include "ui/textwin.h"

void act_on_area_key(area_class &area, int16_t key) {
  if (key == menu_check_key)
    findings_list_screen(area);
}
