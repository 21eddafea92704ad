#!/bin/bash
# The real program in tmux: walk the demo area until its first room has
# scrolled away, page back to it with PgUp and return with PgDn, then save
# and see the main menu's status row report the file and its size.
#
#   bash walk_scrollback.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

notice=" -- scrolled back: PgDn returns --"
prompt="<1000hp 1000ma 1000mv > "

# 9454 -> 9,454
with_commas() {
  local n=$1 out=""
  while [ ${#n} -gt 3 ]; do
    out=",${n: -3}$out"
    n=${n:0:${#n}-3}
  done
  echo "$n$out"
}

start_run back
add_demo_area back
wait_for back "the main menu" main_menu_with_bar 0
wait_for back "the row without an area" status_row_shows " No area open"
keys back Down Enter
wait_for back "the list of area files" screen_has "HARBOUR.ARE"
keys back Enter
wait_for back "the menu after the load" main_menu_with_bar 1
wait_for back "the row of the loaded area" status_row_shows \
  " HARBOUR.ARE  area 42"

keys back Down Down Down Enter
wait_for back "the first room" screen_has "[4200] The Harbour Gate"
# Each help's end is the same, so the last one asks for a topic of its own
# to tell when all have been printed.
for i in 1 2 3 4; do
  type_line back "help"
done
type_line back "help kill"
wait_for back "the last help" check_text 23 1 "Shows a short battle with a mob"
screen_has "[4200] The Harbour Gate" &&
  fail "back: the first room is still on the screen after the helps"

# Paging back past the start stops at the first room.
keys back PPage PPage PPage PPage PPage PPage
wait_for back "the first room paged back" check_text 1 1 " [4200] The Harbour Gate"
check_text 25 1 "$(printf '%-80s' "$notice")" || fail "back: no notice row"
check_colour 25 1 ${#notice} e || fail "back: the notice is not yellow"

# PgDn comes back page by page to the live screen and its prompt.
keys back NPage NPage NPage NPage NPage NPage
wait_for back "the live screen again" check_text 25 1 "$prompt"
screen_has "[4200] The Harbour Gate" &&
  fail "back: the live screen shows the first room"

# Another key while scrolled back returns first and is typed at the prompt.
keys back PPage
wait_for back "a page back" check_text 25 1 "$notice"
type_line back "look"
wait_for back "the room view after look" check_text 25 1 "$prompt"
screen_has "$prompt""look" || fail "back: the typed line is not on the screen"
screen_has "[4200] The Harbour Gate" || fail "back: look printed no room"

type_line back "quit"
wait_for back "the main menu after quit" main_menu_with_bar 4
# Looking changes nothing.
wait_for back "the row after the walk" status_row_shows \
  " HARBOUR.ARE  area 42"

keys back Up Enter
wait_for back "the saved row" check_text 25 1 " Saved HARBOUR.ARE ("
file=$e2e_work/back/world/HARBOUR.ARE
size=$(stat -c %s "$file") || fail "back: no saved file"
[ "$size" -gt 999 ] || fail "back: the saved file has only $size bytes"
e2e_verbose=1
status_row_shows " Saved HARBOUR.ARE ($(with_commas "$size") bytes)" ||
  fail "back: the saved row does not give the size $size"
e2e_verbose=0
wait_for back "the menu after the save" main_menu_with_bar 3
keys back Down
wait_for back "the ordinary row after a key" status_row_shows \
  " HARBOUR.ARE  area 42"
wait_for back "the bar on walk" main_menu_with_bar 4

# Saved: Exit leaves without a question.
keys back Escape Enter
status=$(wait_exit back)
[ "$status" == "0" ] || fail "back: Exit ended with status $status"
check_restored back
echo "walk_scrollback: ok"
