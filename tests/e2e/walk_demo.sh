#!/bin/bash
# The real program in tmux: load the demo area, walk a few rooms of it,
# look at a mobile, and leave walk-through mode and the program.
#
#   bash walk_demo.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

start_run walk
add_demo_area walk
wait_for walk "the main menu" main_menu_with_bar 0
keys walk Down Enter
wait_for walk "the list of area files" screen_has "HARBOUR.ARE"
keys walk Enter
wait_for walk "the menu after the load" main_menu_with_bar 1

keys walk Down Down Down Enter
wait_for walk "the first room" screen_has "[4200] The Harbour Gate"
screen_has "[Exits: north]" || fail "walk: the gate shows no exits line"
screen_has "<1000hp 1000ma 1000mv >" || fail "walk: no prompt"

type_line walk "north"
wait_for walk "the quay to the north" screen_has "[4201] The Cobbled Quay"
type_line walk "south"
wait_for walk "back at the gate" screen_has "<1000hp 1000ma 1000mv > south"
wait_for walk "the gate again" check_text 25 1 "<1000hp 1000ma 1000mv >"
type_line walk "look guard"
wait_for walk "the guard looked at" screen_has "dock guard"
type_line walk "goto 4203"
wait_for walk "the fish market" screen_has "[4203] The Fish Market"
type_line walk "e"
wait_for walk "the tavern to the east" screen_has "[4206] The Salted Eel"
type_line walk "quit"
wait_for walk "the main menu after quit" main_menu_with_bar 4

# A walk that changed nothing leaves the area as loaded: Exit asks
# nothing and leaves with status 0.
keys walk Escape Enter
status=$(wait_exit walk)
[ "$status" == "0" ] || fail "walk: Exit ended with status $status"
check_restored walk
echo "walk_demo: ok"
