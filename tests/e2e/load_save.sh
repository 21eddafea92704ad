#!/bin/bash
# The real program in tmux: load the demo area, save it, exit. The saved
# file must equal the backup copy that the load wrote, the original file
# must have been rewritten, and nothing may be left beside it.
#
#   bash load_save.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

has_file() { [ -s "$1" ]; }

start_run save
add_demo_area save
world=$e2e_work/save/world
wait_for save "the main menu" main_menu_with_bar 0
keys save Down Enter
wait_for save "the list of area files" screen_has "HARBOUR.ARE"
screen_has "Choose Area File to Load" || fail "save: the list has no footer"
keys save Enter
wait_for save "the main menu after the load" main_menu_with_bar 1
has_file "$world/HARBOUR.TLV" || fail "save: the backup was not written"

# The bar stands on "Load an Area": two down to "Save Area".
keys save Down Down Enter
wait_for save "the main menu after the save" main_menu_with_bar 3
# Then "Exit": a successful save cleared the unsaved flag, so it asks
# nothing and the program ends.
keys save Down Down Down Down Enter
status=$(wait_exit save) || exit 1
[ "$status" == "0" ] || fail "save: Exit ended with status $status, not 0"
check_restored save

cmp -s "$world/HARBOUR.ARE" "$world/HARBOUR.TLV" ||
  fail "save: the saved file differs from the backup copy"
cmp -s "$world/HARBOUR.ARE" "$e2e_source/demo/HARBOUR.ARE" &&
  fail "save: the area file was not rewritten by the save"
grep -q '^#AREA { 5 20} AreaForge Saltmere Harbour~$' "$world/HARBOUR.ARE" ||
  fail "save: the saved file lost its area header"
grep -q '^4201  19 0 0 0 0  110 90  5 14' "$world/HARBOUR.ARE" ||
  fail "save: the saved file lost a shop line"
leftovers=$(ls -A "$world" | grep -v '\.LST$' | grep -vx 'HARBOUR.ARE' |
  grep -vx 'HARBOUR.TLV')
[ -z "$leftovers" ] || fail "save: files left beside the area: $leftovers"
echo "PASS: load and save in tmux"
