#!/bin/bash
# The real program in tmux, in a world of area.lst: a base file with what
# the server's own code needs, then city, harbour and forest, whose forest
# path leads south and west into rooms 6000 and 6001 that no file has yet.
# Create NEWTOWN.ARE as area 60; make room 6000 and point its north exit at
# the forest path through "(Other Areas...)"; make room 6001 west of it
# with the way back; walk north into the forest file and south again;
# delete 6001 (the forest and 6000 name it) with the references, the
# forest's exit to lead nowhere at the save; make 6001 again; move hundred
# 60 to 61 with the forest's reference; save, adding the file to area.lst.
# Then the forest file holds only the new numbers (its old bytes in
# forest.TLV), area.lst names NEWTOWN.ARE
# before "$", `areaforge --check` finds no error in the five files, and a
# second run loads NEWTOWN.ARE and walks into the forest and back.
#
#   bash world_walk.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=walk
world=$e2e_work/$run/world
mkdir -p "$world" || fail "cannot make $world"
cp "$e2e_source"/tests/area/world/city.are \
  "$e2e_source"/tests/area/world/harbour.are "$world"/ ||
  fail "cannot copy the fixture world"

# The forest of the fixture with a path whose exits name the new area.
cat > "$world/forest.are" << 'EOF'
#AREA {5 20} Forest~

#MOBILES
#0

#OBJECTS
#0

#ROOMS
#5000
A Clearing~
A clearing.
~
50 0 3
D2
~
~
0 0 4201
S
#5001
A Forest Path~
A path under the trees.
~
50 0 3
D2
~
~
0 0 6000
D3
~
~
0 0 6001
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
printf 'base.are\ncity.are\nharbour.are\nforest.are\n$\n' > "$world/area.lst"
cp "$world/forest.are" "$e2e_work/forest.before"
cp "$world/area.lst" "$e2e_work/area.lst.before"

# Before the new area, the world's only errors are the two forest exits.
(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.before")
[ $? == 1 ] || fail "check before: did not end with status 1"
[ "$(grep -c ': error: ' "$e2e_work/check.before")" == 2 ] ||
  fail "check before: $(cat "$e2e_work/check.before")"
grep -q '^forest.are:[0-9]*: error: exit west of room 5001 leads to room 6001, which no file defines$' \
  "$e2e_work/check.before" || fail "check before: no error for 6001"

start_run $run
wait_for $run "the main menu" main_menu_with_bar 0

# Create a New Area: 60, NEWTOWN.ARE.
keys $run Enter
wait_for $run "the create window" check_text 12 28 "1. Area Number: "
keys $run 1
tmux_ send-keys -t $run -l "60"
keys $run Enter
wait_for $run "the area number" check_text 12 28 "1. Area Number: 60 "
keys $run 2
tmux_ send-keys -t $run -l "newtown"
keys $run Enter
wait_for $run "the file name" check_text 13 28 "2. Filename: NEWTOWN.ARE "
keys $run Escape
wait_for $run "the main menu after the create" main_menu_with_bar 0
# Every file of area.lst was read: the row says nothing of files left out.
wait_for $run "the new area's status row" \
  status_row_shows " NEWTOWN.ARE  area 60  modified"

area_edit_menu_shown() {
  check_frame 29 7 50 20 5 && check_text 12 31 "Edit Rooms"
}
keys $run Down Down Enter
wait_for $run "the area edit menu" area_edit_menu_shown
keys $run Down Down Down Enter
wait_for $run "the empty room list" check_text 21 27 "Press 'C' to Create a Room"
keys $run C
wait_for $run "the new room 6000" check_text 2 1 "Vnum: 6000 "
keys $run 1
wait_for $run "the title field" check_text 8 2 " Editting Room Title..."
tmux_ send-keys -t $run -l "The Town Square"
keys $run Escape
wait_for $run "the title" check_text 4 16 "The Town Square "

# North into another file through "(Other Areas...)".
keys $run N
wait_for $run "the exit editor on north" check_text 10 18 "1. To Room: (None) "
check_text 8 38 "NORTH" || fail "$run: the exit window is not the north one"
keys $run 1
wait_for $run "the room picker" check_text 10 23 "(Other Areas...) "
check_text 8 23 "(None) " || fail "$run: the picker does not start with (None)"
check_text 9 23 "#6000: The Town Square " ||
  fail "$run: the picker does not show the area's own room"
screen_has "#5001" && fail "$run: the forest's rooms are in the first picker"
keys $run End Enter
files_shown() {
  check_text 8 23 "base     {1 5} Base " &&
    check_text 9 23 "city     {5 20} City " &&
    check_text 10 23 "harbour  {5 20} Harbour " &&
    check_text 11 23 "forest   {5 20} Forest " && check_blank 12 23 57
}
wait_for $run "the world's files" files_shown
screen_has "NEWTOWN" && fail "$run: the open area is among the other files"
keys $run End Enter
forest_rooms_shown() {
  screen_has " #5000: A Clearing " && screen_has " #5001: A Forest Path " &&
    check_blank 10 23 57
}
wait_for $run "the forest's rooms" forest_rooms_shown
# Digits move the bar to the vnum, whatever the rows' order.
keys $run 5 0 0 1
wait_for $run "the typed vnum" check_text 25 1 " Vnum: 5001 "
keys $run Enter
wait_for $run "the forest path as the destination" \
  check_text 10 18 "1. To Room: #5001: A Forest Path (forest) "
keys $run Escape
wait_for $run "the room editor with the north exit" \
  check_text 16 1 "N. North -> #5001: A Forest Path (forest) "
screen_has "Way Back" && fail "$run: a way back was offered though the forest path leads back"

# Room 6001 west of the square, with the way back east.
keys $run Escape
wait_for $run "the room list with 6000" check_text 8 23 "#6000: The Town Square "
keys $run C
wait_for $run "the new room 6001" check_text 2 1 "Vnum: 6001 "
keys $run 1
wait_for $run "the title field of 6001" check_text 8 2 " Editting Room Title..."
tmux_ send-keys -t $run -l "The Old Well"
keys $run Escape
wait_for $run "the title of 6001" check_text 4 16 "The Old Well "
keys $run W
wait_for $run "the exit editor on west" check_text 10 18 "1. To Room: (None) "
keys $run 1
wait_for $run "the room picker on west" check_text 11 23 "(Other Areas...) "
keys $run 6 0 0 0 Enter
wait_for $run "the square as the destination" \
  check_text 10 18 "1. To Room: #6000: The Town Square "
keys $run Escape
way_back_asked() { screen_has "Make the Way Back" && screen_has "too(Y/N)?"; }
wait_for $run "the way back question" way_back_asked
keys $run y
wait_for $run "the room editor of 6001" \
  check_text 19 1 "W.  West -> #6000: The Town Square "
keys $run Escape
wait_for $run "the room list with 6001" check_text 9 23 "#6001: The Old Well "
keys $run Up Enter
wait_for $run "the room editor of 6000" check_text 2 1 "Vnum: 6000 "
check_text 17 1 "E.  East -> #6001: The Old Well " ||
  fail "$run: the way back was not made"
check_text 16 1 "N. North -> #5001: A Forest Path (forest) " ||
  fail "$run: the north exit changed"
keys $run Escape
wait_for $run "the room list again" check_text 8 23 "#6000: The Town Square "
keys $run Escape
wait_for $run "the area edit menu after the rooms" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2

# The walk: north into the forest's file, read only, and south again.
# view_after LINE ROW-TEXTS...: the rows after the row of the prompt with
# the line, the last such row on the screen.
view_after() {
  local line="<1000hp 1000ma 1000mv > $1" row found=0 i
  shift
  for ((row = 1; row <= 25; row++)); do
    [ "${screen_text[row]}" == "$(printf '%-80s' "$line")" ] && found=$row
  done
  if [ $found -eq 0 ]; then
    say "no row holds '$line'"
    return 1
  fi
  for ((i = 1; i <= $#; i++)); do
    check_text $((found + i)) 1 "${!i}" || return 1
  done
}
keys $run Down Down Enter
wait_for $run "the walk in the square" check_text 1 1 " [6000] The Town Square "
type_line $run "north"
wait_for $run "the forest path" view_after north \
  " [5001] A Forest Path <forest>" "(in forest.are: read only) " \
  "[Exits: south west] " "A path under the trees. "
row=0
for ((i = 1; i <= 25; i++)); do
  [[ "${screen_text[i]}" == "(in forest.are: read only) "* ]] && row=$i
done
check_colour $row 1 26 3 || fail "$run: the read-only line is not cyan"
type_line $run "redit"
wait_for $run "redit refused" view_after redit "That Room is in forest.are. "
type_line $run "south"
wait_for $run "back in the square" view_after south \
  " [6000] The Town Square <city>" "[Exits: north east] "
type_line $run "quit"
wait_for $run "the main menu after the walk" main_menu_with_bar 4

# Delete 6001: the forest and the square name it.
keys $run Up Up Enter
wait_for $run "the area edit menu for the delete" area_edit_menu_shown
keys $run Down Down Down Enter
wait_for $run "the room list for the delete" \
  check_text 9 23 "#6001: The Old Well "
keys $run 6 0 0 1 Enter
wait_for $run "the room editor of 6001 again" check_text 2 1 "Vnum: 6001 "
keys $run '*'
delete_window_shown() {
  local row
  check_frame 11 6 70 19 4 || return 1
  check_text 7 19 "Delete Room #6001(Y/N)? " &&
    check_text 8 16 "exit east of #6000 " &&
    check_text 9 16 "exit west of #5001 (forest) " || return 1
  for ((row = 10; row <= 17; row++)); do
    check_text $row 12 "$(printf '%58s' '')" || return 1
  done
  check_text 18 16 "1 in Other Files Stop the Server. " &&
    check_colour 18 16 48 c
}
wait_for $run "the delete window" delete_window_shown
keys $run y
remove_asked() {
  screen_has "Remove the 2 References" && screen_has "(1 in Other Files)(Y/N)?"
}
wait_for $run "the question on the references" remove_asked
keys $run y
one_room_listed() {
  check_text 8 23 "#6000: The Town Square " && check_blank 9 23 57
}
wait_for $run "the room list without 6001" one_room_listed
keys $run Enter
wait_for $run "the square without its east exit" check_text 17 1 "E.  East -> (None) "
check_text 16 1 "N. North -> #5001: A Forest Path (forest) " ||
  fail "$run: the delete changed the north exit"
keys $run Escape
wait_for $run "the room list after the square" one_room_listed
# A new room takes the freed vnum, which the forest will name no more.
keys $run C
wait_for $run "a room at 6001 again" check_text 2 1 "Vnum: 6001 "
keys $run 1
wait_for $run "the title field of the new 6001" \
  check_text 8 2 " Editting Room Title..."
tmux_ send-keys -t $run -l "The New Well"
keys $run Escape
wait_for $run "the new title" check_text 4 16 "The New Well "
keys $run Escape
wait_for $run "the room list with the new well" \
  check_text 9 23 "#6001: The New Well "
keys $run Escape
wait_for $run "the area edit menu before the re-vnum" area_edit_menu_shown

# Re-vnum 60 to 61: its own hundred, and the forest's that an exit names.
options_shown() {
  check_frame 22 10 59 16 5 && check_text 12 24 "1. Change Filename: NEWTOWN.ARE"
}
keys $run End Up Enter
wait_for $run "other options" options_shown
revnum_shown() {
  check_text 5 6 "1. Change Area Number \"60\" to: $1      own " &&
    check_text 6 6 '2. Change Area Number "50" to: 50      forest ' &&
    check_text 7 6 "V. Do Re-Vnum"
}
keys $run 2
wait_for $run "the re-vnum window with its marks" revnum_shown 60
keys $run 1
tmux_ send-keys -t $run -l "61"
keys $run Enter
wait_for $run "the new hundred" revnum_shown 61
keys $run V
wait_for $run "the warning of two rows" screen_has "*WARNING*"
keys $run y
update_asked() {
  screen_has "Update 1 Reference in 1 File" && screen_has "Update Them(Y/N)?"
}
wait_for $run "the question on the forest's references" update_asked
keys $run y
wait_for $run "other options after the re-vnum" options_shown
cmp -s "$e2e_work/forest.before" "$world/forest.are" ||
  fail "$run: the forest file was written before the save"
keys $run Escape
wait_for $run "the area edit menu after the re-vnum" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after the re-vnum" main_menu_with_bar 2
wait_for $run "the status row of area 61" \
  status_row_shows " NEWTOWN.ARE  area 61  modified  +1 file"

# Save: the new file goes into area.lst.
keys $run Down Enter
add_asked() { screen_has "Add NEWTOWN.ARE" && screen_has "to area.lst(Y/N)?"; }
wait_for $run "the area.lst question" add_asked
keys $run y
wait_for $run "the main menu after the save" main_menu_with_bar 3
size=$(stat -c %s "$world/NEWTOWN.ARE") || fail "$run: no NEWTOWN.ARE"
wait_for $run "the saved status row" \
  check_text 25 1 " Saved NEWTOWN.ARE ($size bytes)  "
keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run

# The files.
printf 'base.are\ncity.are\nharbour.are\nforest.are\nNEWTOWN.ARE\n$\n' \
  > "$e2e_work/area.lst.expected"
cmp -s "$e2e_work/area.lst.expected" "$world/area.lst" ||
  fail "$run: area.lst is '$(cat "$world/area.lst")'"
cmp -s "$e2e_work/forest.before" "$world/forest.TLV" ||
  fail "$run: forest.TLV is not the forest's old bytes"
sed 's/^0 0 6000$/0 0 6100/; s/^0 0 6001$/0 0 -1/' "$e2e_work/forest.before" \
  > "$e2e_work/forest.expected"
if ! diff "$e2e_work/forest.expected" "$world/forest.are" > "$e2e_work/diff"; then
  cat "$e2e_work/diff" >&2
  fail "$run: the forest file is not the old one with 6100 and -1"
fi
for file in base city harbour; do
  [ -e "$world/$file.TLV" ] && fail "$run: $file.are, never changed, got a backup"
done
new=$world/NEWTOWN.ARE
grep -qzP '\n#6100\nThe Town Square~\n\n~\n61 0 1\nD0\n\n~\n~\n0 0 5001\nS\n#6101\nThe New Well~\n\n~\n61 0 1\nS\n#0\n' \
  "$new" || fail "$run: the rooms of NEWTOWN.ARE are not 6100 and 6101: $(cat "$new")"
grep -qE '\b60[0-9]{2}\b' "$new" "$world/forest.are" &&
  fail "$run: a vnum of hundred 60 is left"

# The world boots: no error in the five files, NEWTOWN.ARE read last.
(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.after" \
  2> "$e2e_work/check.err")
status=$?
[ -s "$e2e_work/check.err" ] && fail "check: said on stderr: $(cat "$e2e_work/check.err")"
[ "$status" == 0 ] || fail "check: ended with $status: $(cat "$e2e_work/check.after")"
grep -q ': error: ' "$e2e_work/check.after" &&
  fail "check: errors: $(cat "$e2e_work/check.after")"
grep -qE '^0 errors, [0-9]+ warnings? in 5 files\.$' <(tail -1 "$e2e_work/check.after") ||
  fail "check: count line '$(tail -1 "$e2e_work/check.after")'"
# Warnings come by the files' order in area.lst; the new file's only one
# is its well, which the forest's exit west no longer reaches.
order=$(sed -n 's/^\([^:]*\.[aA][rR][eE]\)[:0-9]*: warning: .*/\1/p' "$e2e_work/check.after" |
  uniq | tr '\n' ' ')
[ "$order" == "harbour.are forest.are NEWTOWN.ARE " ] ||
  fail "check: warnings of the files in the order '$order'"
grep -q '^NEWTOWN.ARE:25: warning: room 6101 is reached by no exit$' \
  "$e2e_work/check.after" || fail "check: 6101 is reached: $(cat "$e2e_work/check.after")"
grep -q 'room 5001' "$e2e_work/check.after" &&
  fail "check: the forest's path: $(cat "$e2e_work/check.after")"
grep -q 'area.lst does not name' "$e2e_work/check.after" &&
  fail "check: area.lst does not name a file"

# A second run loads NEWTOWN.ARE and walks north into the forest (whose
# way west leads nowhere now) and back.
run=reload
start_run $run
cp "$world"/*.are "$world/NEWTOWN.ARE" "$world/area.lst" "$e2e_work/$run/world/" ||
  fail "$run: cannot copy the saved world"
wait_for $run "the main menu" main_menu_with_bar 0
keys $run Down Enter
wait_for $run "the list of area files" check_text 12 23 "NEWTOWN.ARE "
keys $run Down Down Down Down Enter
wait_for $run "the main menu after the load" main_menu_with_bar 1
wait_for $run "the status row of the loaded area" \
  status_row_shows " NEWTOWN.ARE  area 61"
keys $run Down Down Down Enter
wait_for $run "the walk in the square" check_text 1 1 " [6100] The Town Square "
type_line $run "north"
wait_for $run "the forest path from the saved area" view_after north \
  " [5001] A Forest Path <forest>" "(in forest.are: read only) " \
  "[Exits: south] "
type_line $run "south"
wait_for $run "back in the saved square" view_after south \
  " [6100] The Town Square <city>" "[Exits: north] "
type_line $run "quit"
wait_for $run "the main menu after the second walk" main_menu_with_bar 4
# The walk changed nothing: Exit asks nothing.
keys $run Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
echo "PASS: a new area linked into a world of files, re-vnummed with their references, saved into area.lst and checked"
