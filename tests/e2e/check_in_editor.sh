#!/bin/bash
# The check inside the editor, in tmux, in a world of area.lst: a base file
# with what the server's own code needs, the city and a harbour of three
# rooms (4201 and 4202 lead to 4200, 4200 leads east to 4201). Load the
# harbour, delete room 4201, keeping the quay's exit to it; save: the row
# counts 1 error. F2 lists it; Enter opens the room editor on the quay with
# its east exit open; lead it to 4202 with the way back; Esc, Esc: the list
# holds no error; save again: the row counts no error.
#
#   bash check_in_editor.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=check
world=$e2e_work/$run/world
mkdir -p "$world" || fail "cannot make $world"
cp "$e2e_source"/tests/area/world/city.are "$world"/ ||
  fail "cannot copy the fixture world"

cat > "$world/harbour.are" << 'EOF'
#AREA {5 20} Harbour~

#MOBILES
#0

#OBJECTS
#0

#ROOMS
#4200
The Quay~
Boats bob by the quay.
~
42 0 1
D0
~
~
0 0 3001
D1
~
~
0 0 4201
S
#4201
The Fish Market~
Fish, everywhere.
~
42 0 1
D3
~
~
0 0 4200
S
#4202
The Net Loft~
Nets hang from the beams.
~
42 0 1
S
#0

#RESETS
S

#SHOPS
0

#SPECIALS
S

#$
EOF

write_base_area "$world/base.are"
printf 'base.are\ncity.are\nharbour.are\n$\n' > "$world/area.lst"

(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.before")
[ $? == 0 ] || fail "check before: $(cat "$e2e_work/check.before")"

start_run $run
wait_for $run "the main menu" main_menu_with_bar 0
keys $run Down Enter
wait_for $run "the list of area files" screen_has "harbour.are"
keys $run End Enter
wait_for $run "the main menu after the load" main_menu_with_bar 1
wait_for $run "the loaded harbour" status_row_shows " harbour.are  area 42"

# Delete the fish market; the quay's exit to it stays.
keys $run Down Enter
wait_for $run "the area edit menu" screen_has "Edit Rooms"
keys $run Down Down Down Enter
wait_for $run "the room list" check_text 9 23 "#4201: The Fish Market "
keys $run Down Enter
wait_for $run "the room editor of 4201" check_text 2 1 "Vnum: 4201 "
keys $run '*'
wait_for $run "the delete window" screen_has "Delete Room #4201(Y/N)? "
keys $run y
remove_asked() {
  screen_has "Remove the 1 References" && screen_has "in This Area(Y/N)?"
}
wait_for $run "the question on this area's references" remove_asked
keys $run n
wait_for $run "the room list without 4201" check_text 9 23 "#4202: The Net Loft "
keys $run Escape
wait_for $run "the area edit menu again" screen_has "Edit Rooms"
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2

# Save: the check counts the dangling exit, the count in light red.
keys $run Down Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
size=$(stat -c %s "$world/harbour.are") || fail "$run: no harbour.are"
saved_with_error() {
  local saved=" Saved harbour.are ($size bytes)  "
  local at=$((${#saved} + 1))
  check_text 25 1 "${saved}1 error, " &&
    check_colour 25 $at $((at + 6)) c && check_colour 25 $((at + 7)) $((at + 8)) 7 &&
    screen_has " warnings  F2"
}
wait_for $run "the saved row with 1 error" saved_with_error

# F2: the list, the harbour's heading, then its error under the bar; the
# footer holds its whole text in light red.
keys $run F2
findings_frame() {
  check_text 2 1 "╔" && check_text 2 80 "╗" && check_text 19 1 "╠" &&
    check_text 23 1 "╚" && check_text 23 80 "╝" && check_colour 2 1 80 3
}
findings_shown() {
  findings_frame &&
    check_text 4 3 "harbour.are: 1 error, " && check_colour 4 3 78 b &&
    check_text 5 3 "harbour.are: room #4200: error: exit east of room 4200 leads to room 4201" &&
    check_colour 5 3 79 f && check_text 21 3 "which no file defines" &&
    check_colour 21 3 23 c
}
wait_for $run "the findings list" findings_shown
keys $run Enter
quay_east_shown() {
  check_text 2 1 "Vnum: 4200 " && check_text 8 39 "EAST" &&
    check_text 10 18 "1. To Room: #4201: (Unknown) "
}
wait_for $run "the quay's east exit" quay_east_shown

# Lead it to the net loft, with the way back.
keys $run 1
wait_for $run "the room picker" screen_has "#4202: The Net Loft"
keys $run 4 2 0 2 Enter
wait_for $run "the net loft as the destination" \
  check_text 10 18 "1. To Room: #4202: The Net Loft "
keys $run Escape
way_back_asked() { screen_has "Make the Way Back" && screen_has "too(Y/N)?"; }
wait_for $run "the way back question" way_back_asked
keys $run y
wait_for $run "the room editor of the quay" \
  check_text 17 1 "E.  East -> #4202: The Net Loft "
keys $run Escape
no_error_listed() {
  findings_frame && ! screen_has ": error: " &&
    screen_has "harbour.are: 0 errors, " && screen_has "0 errors, "
}
wait_for $run "the findings list without the error" no_error_listed
keys $run Escape
wait_for $run "the main menu after the list" main_menu_with_bar 3

# Save again: no error count on the row.
keys $run Enter
wait_for $run "the main menu after the second save" main_menu_with_bar 3
saved_clean() {
  check_text 25 1 " Saved harbour.are (" && ! screen_has " error"
}
wait_for $run "the saved row without errors" saved_clean
grep -q '^0 0 4202$' "$world/harbour.are" ||
  fail "$run: the quay's east exit was not saved to 4202"

keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run
(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.after")
[ $? == 0 ] || fail "check after: $(cat "$e2e_work/check.after")"
echo "check_in_editor: ok"
