#!/bin/bash
# The real program in tmux, in a copy of the small world (base, city,
# harbour, forest): create NEWTOWN.ARE as area 60; point room 6000's exit
# west at the city's street with the way back; walk there and back; put a
# closed gate on the exit and make the door on the way back the same;
# save. The city then differs from its .TLV only in the new exit's lines
# and its door reset, and `areaforge --check` finds no error. Then delete
# room 6000 with the city's reference and save again: the city's exit
# leads nowhere (its lines and door reset stay) and the check still finds
# no error; the server boots the world when it is there.
#
#   bash door_both_sides.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=doors
make_fixture_world $run

# check_clean WHEN: `areaforge --check` in the world: status 0, no error.
check_clean() {
  (cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.$1" \
    2> "$e2e_work/check.$1.err")
  local status=$?
  [ -s "$e2e_work/check.$1.err" ] && fail "check $1: said on stderr: $(cat "$e2e_work/check.$1.err")"
  [ "$status" == 0 ] || fail "check $1: ended with $status: $(cat "$e2e_work/check.$1")"
  grep -q ': error: ' "$e2e_work/check.$1" && fail "check $1: errors: $(cat "$e2e_work/check.$1")"
  grep -qE '^0 errors, [0-9]+ warnings? in 5 files\.$' <(tail -1 "$e2e_work/check.$1") ||
    fail "check $1: count line '$(tail -1 "$e2e_work/check.$1")'"
}
# boot_world WHEN: the game server on the world, when it is there.
boot_world() {
  local boot=$e2e_source/../shared/merc-server/boot
  if [ ! -x "$boot" ]; then
    echo "SKIP: no game server beside the project; the world of $1 is not booted" >&2
    return
  fi
  local said
  said=$("$boot" "$world" 2>&1)
  [ "$said" == "READY" ] || fail "boot $1: $said"
}
# city_changes: the lines the city gained (+) and lost (-) since its .TLV.
city_changes() {
  diff --unchanged-line-format='' --old-line-format='-%L' \
    --new-line-format='+%L' "$world/city.TLV" "$world/city.are"
}

start_run $run
wait_for $run "the main menu" main_menu_with_bar 0

# Create a New Area: 60, NEWTOWN.ARE, with room 6000.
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

# West to the city's street, typed as its vnum in the picker, with the
# way back east.
keys $run W
wait_for $run "the exit editor on west" check_text 10 18 "1. To Room: (None) "
keys $run 1
wait_for $run "the room picker" screen_has "(Other Areas...)"
keys $run 3 0 0 2
wait_for $run "the typed vnum" check_text 25 1 " Vnum: 3002 "
keys $run Enter
wait_for $run "the street as the destination" \
  check_text 10 18 "1. To Room: #3002: A Street (city) "
keys $run Escape
way_back_asked() {
  screen_has "Make the Way Back in" && screen_has "city.are too(Y/N)?"
}
wait_for $run "the way back question" way_back_asked
keys $run y
wait_for $run "the room editor with the west exit" \
  check_text 19 1 "W.  West -> #3002: A Street (city) "
keys $run Escape
wait_for $run "the room list with 6000" check_text 8 23 "#6000: The Town Square "
keys $run Escape
wait_for $run "the area edit menu after the rooms" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2

# The walk: west into the city through the planned way, and east again.
# view_after LINE ROW-TEXTS...: the rows after the last row of the prompt
# with the line.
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
type_line $run "west"
wait_for $run "the street" view_after west \
  " [3002] A Street <city>" "(in city.are: read only) " "[Exits: north east] "
type_line $run "east"
wait_for $run "back in the square" view_after east \
  " [6000] The Town Square" "[Exits: west] "
type_line $run "quit"
wait_for $run "the main menu after the walk" main_menu_with_bar 4

# A closed gate on the west exit, and the same door on the way back.
keys $run Up Up Enter
wait_for $run "the area edit menu for the door" area_edit_menu_shown
keys $run Down Down Down Enter
wait_for $run "the room list for the door" check_text 8 23 "#6000: The Town Square "
keys $run Enter
wait_for $run "the room editor of 6000" check_text 2 1 "Vnum: 6000 "
keys $run W
wait_for $run "the exit editor on the west exit" \
  check_text 10 18 "1. To Room: #3002: A Street (city) "
keys $run 2
wait_for $run "the door type picker" screen_has "No Door"
keys $run Down Enter
wait_for $run "the door type" check_text 11 18 "2. Door Type: Door "
keys $run 3
tmux_ send-keys -t $run -l "gate"
keys $run Enter
wait_for $run "the keywords" check_text 12 18 "3. Door Keywords: gate "
keys $run 4 4
wait_for $run "the closed door reset" check_text 13 18 "4. Door Reset: Closed "
keys $run Escape
same_door_asked() {
  screen_has "Make the Door on the" && screen_has "Way Back the Same(Y/N)?"
}
wait_for $run "the same door question" same_door_asked
keys $run y
wait_for $run "the room editor after the door" \
  check_text 19 1 "W.  West -> #3002: A Street (city) "
keys $run Escape
wait_for $run "the room list after the door" check_text 8 23 "#6000: The Town Square "
keys $run Escape
wait_for $run "the area edit menu after the door" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after the door" main_menu_with_bar 2
cmp -s "$e2e_work/city.before" "$world/city.are" ||
  fail "$run: the city was written before the save"

# Save, adding the new file to area.lst.
keys $run Down Enter
add_asked() { screen_has "Add NEWTOWN.ARE" && screen_has "to area.lst(Y/N)?"; }
wait_for $run "the area.lst question" add_asked
keys $run y
wait_for $run "the main menu after the save" main_menu_with_bar 3
wait_for $run "the saved status row" screen_has " Saved NEWTOWN.ARE ("
cmp -s "$e2e_work/city.before" "$world/city.TLV" ||
  fail "$run: city.TLV is not the city's old bytes"
printf '+D1\n+\n+~\n+gate~\n+1 0 6000\n+D 0 3002 1 1  * A Street\n' \
  > "$e2e_work/changes.expected"
city_changes > "$e2e_work/changes"
cmp -s "$e2e_work/changes.expected" "$e2e_work/changes" ||
  fail "$run: the city changed by '$(cat "$e2e_work/changes")'"
grep -qzP '\n#3002\nA Street~\nA street.\n~\n30 0 1\nD0\n~\n~\n0 0 3001\nD1\n\n~\ngate~\n1 0 6000\nS\n' \
  "$world/city.are" || fail "$run: the street's exits: $(cat "$world/city.are")"
for file in harbour forest; do
  cmp -s "$e2e_work/$file.before" "$world/$file.are" ||
    fail "$run: $file.are changed"
done
check_clean "after the door"
boot_world "the door"
cp "$world/city.are" "$e2e_work/city.door"

# Delete room 6000: the city's way back names it.
keys $run Up Enter
wait_for $run "the area edit menu for the delete" area_edit_menu_shown
keys $run Down Down Down Enter
wait_for $run "the room list for the delete" check_text 8 23 "#6000: The Town Square "
keys $run Enter
wait_for $run "the room editor for the delete" check_text 2 1 "Vnum: 6000 "
keys $run '*'
delete_window_shown() {
  check_frame 11 6 70 19 4 &&
    check_text 7 19 "Delete Room #6000(Y/N)? " &&
    check_text 8 16 "exit east of #3002 (city) " &&
    check_text 18 16 "1 in Other Files Stop the Server. "
}
wait_for $run "the delete window" delete_window_shown
keys $run y
remove_asked() {
  screen_has "Remove the 1 References" && screen_has "(1 in Other Files)(Y/N)?"
}
wait_for $run "the question on the references" remove_asked
keys $run y
wait_for $run "the empty room list" check_text 21 27 "Press 'C' to Create a Room"
check_text 8 23 "$(printf '%35s' '')" || fail "$run: a room is left in the list"
keys $run Escape
wait_for $run "the area edit menu after the delete" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after the delete" main_menu_with_bar 2
cmp -s "$e2e_work/city.door" "$world/city.are" ||
  fail "$run: the city was written before the second save"
keys $run Down Enter
wait_for $run "the main menu after the second save" main_menu_with_bar 3
wait_for $run "the second save's status row" screen_has " Saved NEWTOWN.ARE ("
sed 's/^1 0 6000$/1 0 -1/' "$e2e_work/city.door" > "$e2e_work/city.expected"
if ! diff "$e2e_work/city.expected" "$world/city.are" > "$e2e_work/diff"; then
  cat "$e2e_work/diff" >&2
  fail "$run: the city's exit east does not lead nowhere, lines and door reset kept"
fi
cmp -s "$e2e_work/city.door" "$world/city.TLV" ||
  fail "$run: city.TLV is not the city as the first save left it"
check_clean "after the delete"
boot_world "the delete"

keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run
echo "PASS: a door on both sides of a way into another file, saved in place, then the room deleted with the other file's reference; the world checks clean"
