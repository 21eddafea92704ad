#!/bin/bash
# The real program in tmux: load the demo area, give the harbourmaster
# (a mobile without a shop) a shop that buys lights and boats from 6 to 21,
# move the area from hundred 42 to the free hundred 43 in Other Options,
# save. The saved file is the load's backup with every 42xx vnum and
# reference as 43xx, the rooms' area field as 43 and the new shop added;
# a second run loads it back as area 43.
#
#   bash shops_revnum.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=shops
start_run $run
world=$e2e_work/$run/world
load_demo_area $run
[ -s "$world/HARBOUR.TLV" ] || fail "$run: the load wrote no backup"
cp "$world/HARBOUR.TLV" "$e2e_work/loaded.are"

area_edit_menu_shown() {
  check_frame 29 7 50 20 5 && check_text 16 31 "Edit Shops"
}
keys $run Down Enter
wait_for $run "the area edit menu" area_edit_menu_shown

shop_list_shown() {
  check_text 6 21 "╔" && check_colour 6 21 59 f &&
    check_text 21 27 "Press 'C' to Create a Shop" && check_colour 21 27 52 c
}
keys $run Down Down Down Down Down Down Down Enter
wait_for $run "the shop list" shop_list_shown
check_text 8 23 "#4201: Marla the fishwife" ||
  fail "$run: the shop list does not start with 4201"

keys $run C
wait_for $run "the shopkeeper picker" check_text 21 31 "Pick a Shopkeeper"
check_colour 6 21 59 4 || fail "$run: the picker is not red"
check_text 8 23 "#4200: Tamsin the harbourmaster" ||
  fail "$run: the picker does not start with 4200"
keys $run Enter

shop_editor_on_4200() {
  check_frame 16 7 65 19 f && check_text 9 30 "#4200: Tamsin the harbourmaster"
}
wait_for $run "the shop editor on 4200" shop_editor_on_4200
check_text 10 31 "(None)" || fail "$run: a new shop buys something"
check_text 16 33 "23" || fail "$run: a new shop does not close at 23"
check_text 18 18 "Profit: Buy 100%  Sell 100%" ||
  fail "$run: the profits are not shown"
check_colour 18 18 44 7 || fail "$run: the profits are not light grey"

# Buy type 1: Light, the entry after "(None)". Buy type 2: Boat, sixteen
# entries down, past the end of the picker's first page.
keys $run 1
wait_for $run "the item type picker" check_frame 28 6 52 20 f
keys $run Down Enter
wait_for $run "buy type Light" check_text 10 31 "Light "
keys $run 2
wait_for $run "the item type picker again" check_frame 28 6 52 20 f
keys $run Down Down Down Down Down Down Down Down \
  Down Down Down Down Down Down Down Down Enter
wait_for $run "buy type Boat" check_text 11 31 "Boat "
keys $run 6
tmux_ send-keys -t $run -l "6"
keys $run Enter
wait_for $run "open hour 6" check_text 15 18 "6. Open Hour: 6 "
keys $run 7
tmux_ send-keys -t $run -l "21"
keys $run Enter
wait_for $run "close hour 21" check_text 16 18 "7. Close Hour: 21 "

keys $run Escape
wait_for $run "the shop list with the new shop" \
  check_text 8 23 "#4200: Tamsin the harbourmaster"
check_text 9 23 "#4201: Marla the fishwife" || fail "$run: 4201's row moved"
keys $run Escape
wait_for $run "the area edit menu again" area_edit_menu_shown

options_shown() {
  check_frame 22 10 59 16 5 && check_text 12 24 "1. Change Filename:" &&
    check_text 12 44 "HARBOUR.ARE"
}
keys $run Down Enter
wait_for $run "other options" options_shown

revnum_shown() {
  check_frame 20 3 61 8 3 &&
    check_text 5 22 '1. Change Area Number "42" to: 42' &&
    check_text 6 22 "V. Do Re-Vnum"
}
keys $run 2
wait_for $run "the re-vnum window with one hundred" revnum_shown
keys $run 1
tmux_ send-keys -t $run -l "43"
keys $run Enter
wait_for $run "the new hundred" check_text 5 53 "43 "
# One hundred: V renumbers without the warning, and Other Options is back.
keys $run V
wait_for $run "other options after the re-vnum" options_shown
screen_has "WARNING" && fail "$run: one hundred was warned about"
keys $run Escape
wait_for $run "the area edit menu after other options" area_edit_menu_shown

# The header follows the hundred.
keys $run Up Up Up Up Up Up Up Up Enter
wait_for $run "the area header" check_text 13 11 "2. Area Number(For Creates): 43 "
keys $run Escape
wait_for $run "the area edit menu after the header" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2
keys $run Down Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run

# What the save must be: the area as loaded, each vnum 42xx as 43xx, the
# rooms' area field 43, and the new shop first in #SHOPS (mob_list order).
perl -pe 'BEGIN { $rooms = 0 }
  $rooms = 1 if /^#ROOMS$/; $rooms = 0 if /^#RESETS$/;
  s/\b42(\d\d)\b/43$1/g;
  s/^42( \d+ \d+)$/43$1/ if $rooms;
  $_ .= "4300  1 22 0 0 0  100 100  6 21  * Tamsin the harbourmaster\n"
    if /^#SHOPS$/' "$e2e_work/loaded.are" > "$e2e_work/expected.are"
grep -q '^43 ' "$e2e_work/expected.are" ||
  fail "$run: the expected file has no room lines of area 43"
if ! diff "$e2e_work/expected.are" "$world/HARBOUR.ARE" > "$e2e_work/diff"; then
  cat "$e2e_work/diff" >&2
  fail "$run: the saved file is not the renumbered area with the shop"
fi
grep -qE '\b42[0-9]{2}\b' "$world/HARBOUR.ARE" &&
  fail "$run: a vnum of hundred 42 is left"
grep -q '^4301  19 0 0 0 0  110 90  5 14' "$world/HARBOUR.ARE" ||
  fail "$run: the fishwife's shop did not move with her"
grep -q '^M 4304 spec_guard' "$world/HARBOUR.ARE" ||
  fail "$run: the guard's special did not move with him"

# The saved file loads back, as area 43.
run=reload
start_run $run
cp "$world/HARBOUR.ARE" "$e2e_work/$run/world/" || fail "$run: no saved file"
wait_for $run "the main menu" main_menu_with_bar 0
keys $run Down Enter
wait_for $run "the list of area files" screen_has "HARBOUR.ARE"
keys $run Enter
wait_for $run "the main menu after loading the saved file" \
  main_menu_with_bar 1
wait_for $run "the status row of area 43" status_row_shows " HARBOUR.ARE  area 43"
# The backup of this load is written from what was read: the new shop is
# 4300's again.
grep -q '^4300  1 22 0 0 0  100 100  6 21  \* Tamsin' \
  "$e2e_work/$run/world/HARBOUR.TLV" ||
  fail "$run: the new shop did not read back with mobile 4300"
keys $run Down Down Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
echo "PASS: a shop made, the area moved to hundred 43, saved and loaded back"
