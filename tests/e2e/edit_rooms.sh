#!/bin/bash
# The real program in tmux: walk the demo area, make a room to the north,
# give the way there a locked door with keywords, retitle the new room,
# load a guard into it with a wielded cutlass and a bottle to carry, save.
# The saved file holds the door, its reset and the guard's group in order;
# loaded again and saved twice, it comes out the same both times.
#
#   bash edit_rooms.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=rooms
start_run $run
world=$e2e_work/$run/world
load_demo_area $run

keys $run Down Down Down Enter
wait_for $run "the gate" screen_has "[4200] The Harbour Gate"

type_line $run "rcreate north"
wait_for $run "the replaced way" \
  screen_has "The exit north led to room #4201; it now leads to room #4213."
wait_for $run "rcreate's Ok." screen_has "Ok."

exit_window_shown() {
  check_text 8 38 "NORTH" && check_colour 8 38 42 e &&
    check_text 10 18 "1. To Room: #4213: A Room"
}
type_line $run "redit north"
wait_for $run "the exit editor on north" exit_window_shown
check_text 13 18 "4. Door Reset: Don't Set" || fail "$run: a door reset already"
keys $run 2
wait_for $run "the door types" screen_has "Pickproof Door"
keys $run Down Enter
wait_for $run "door type Door" check_text 11 18 "2. Door Type: Door "
keys $run 3
tmux_ send-keys -t $run -l "gate door"
keys $run Enter
wait_for $run "the keywords" check_text 12 18 "3. Door Keywords: gate door"
keys $run 4
wait_for $run "the door open" check_text 13 33 "Open "
keys $run 4
wait_for $run "the door closed" check_text 13 33 "Closed"
keys $run 4
wait_for $run "the door locked" check_text 13 33 "Locked"
# The walk goes on where it was: the view under the line, light grey.
view_after_exit() {
  local row
  for ((row = 1; row < 25; row++)); do
    if [[ "${screen_text[row]}" == "<1000hp 1000ma 1000mv > redit north"* ]]; then
      check_text $((row + 1)) 1 " [4200] The Harbour Gate" &&
        check_colour $((row + 1)) 1 24 7
      return
    fi
  done
  say "no row holds the redit line"
  return 1
}
keys $run Escape
# rcreate made the way back south: its door stays as it is.
same_door_asked() {
  screen_has "Make the Door on the" && screen_has "Way Back the Same(Y/N)?"
}
wait_for $run "the same door question" same_door_asked
keys $run n
wait_for $run "the walk after the exit editor" view_after_exit
screen_has "NORTH" && fail "$run: the exit window stayed on the screen"

type_line $run "north"
wait_for $run "the door passed" screen_has "* It had been reset to Locked."
wait_for $run "the new room" screen_has "[4213] A Room"

type_line $run "redit"
wait_for $run "the room editor" check_text 2 1 "Vnum: 4213"
check_text 16 1 "N. North -> (None)" || fail "$run: the new room leads north"
check_text 18 1 "S. South -> #4200: The Harbour Gate" ||
  fail "$run: the new room does not lead back south"
keys $run 1
wait_for $run "the title field" check_text 8 2 " Editting Room Title..."
keys $run DC DC DC DC DC DC
tmux_ send-keys -t $run -l "The Watch House"
wait_for $run "the typed title" check_text 10 1 "The Watch House "
keys $run Escape
wait_for $run "the title in the editor" check_text 4 16 "The Watch House "
keys $run Escape
wait_for $run "the retitled room" screen_has "[4213] The Watch House"

mob_reset_shown() {
  check_text 2 1 "1. Mobile: (None)" &&
    check_text 4 1 "2. To Room: #4213: The Watch House"
}
type_line $run "mload"
wait_for $run "the mob reset editor" mob_reset_shown
keys $run 1
wait_for $run "the mobile picker" screen_has "#4204: a dock guard"
keys $run Down Down Down Down Enter
wait_for $run "the guard chosen" check_text 2 12 "#4204: a dock guard"

# The bottle to carry first: a new member goes to the head of the group,
# so the cutlass, added next, comes before it.
keys $run 5
wait_for $run "the inventory list" screen_has "Press 'C' to Add a Give Reset"
keys $run C
wait_for $run "the give window" screen_has "Delete this Give Reset"
keys $run 1
wait_for $run "the object picker" screen_has "#4205: a bottle of dark rum"
keys $run Down Down Down Down Down Enter
wait_for $run "the bottle chosen" check_text 11 34 "#4205: a bottle of dark r ║"
keys $run Escape
wait_for $run "the inventory with the bottle" check_text 8 23 "#4205: a bottle of dark rum"
keys $run Escape
wait_for $run "the bottle on the right" check_text 9 41 "#4205: a bottle of dark rum"

keys $run 4
wait_for $run "the equipment list" screen_has "Press 'C' to Add an Equipment Reset"
keys $run C
wait_for $run "the equipment window" screen_has "Delete this Equipment Reset"
keys $run 1
wait_for $run "the object picker" screen_has "#4201: a cutlass"
keys $run Down Enter
wait_for $run "the cutlass chosen" check_text 10 34 "#4201: a cutlass"
keys $run 2
wait_for $run "the wear locations" screen_has "Left Finger"
for ((i = 0; i < 16; i++)); do keys $run Down; done
keys $run Enter
wait_for $run "wielded" check_text 11 41 "Wielded"
keys $run Escape
wait_for $run "the equipment with the cutlass" check_text 8 23 "#4201: a cutlass"
keys $run Escape
wait_for $run "the cutlass on the left" check_text 9 1 "#4201: a cutlass"
keys $run Escape
wait_for $run "the walk after mload" check_text 2 1 " [4213] The Watch House"
check_colour 2 1 23 7 || fail "$run: the view after mload is not light grey"

type_line $run "look"
wait_for $run "the guard in the room" screen_has "A dock guard leans on the railing"
type_line $run "quit"
wait_for $run "the main menu after the walk" main_menu_with_bar 4

keys $run Up Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
cp "$world/HARBOUR.ARE" "$e2e_work/first.are"

# The saved world.
record_of() { # block, vnum
  perl -ne "\$in = 1 if /^#$1\$/; \$in = 0 if /^#(OBJECTS|ROOMS|RESETS)\$/ &&
    !/^#$1\$/; print if \$in" "$e2e_work/first.are" |
    perl -ne "if (/^#$2\$/) { \$in = 1 } elsif (/^#/) { \$in = 0 } print if \$in"
}
gate=$(record_of ROOMS 4200)
grep -qzP 'D0\nThe cobbled quay opens out to the north\.\n~\ngate door~\n1 0 4213\n' \
  <<< "$gate" || fail "$run: the gate's north exit is not a door to 4213: $gate"
house=$(record_of ROOMS 4213)
grep -qzP '^#4213\nThe Watch House~\nYou see an empty room\.\n~\n' <<< "$house" ||
  fail "$run: the new room is not saved retitled: $house"
grep -qzP 'D2\n\n~\n~\n0 0 4200\n' <<< "$house" ||
  fail "$run: the new room does not lead back south: $house"
doors=$(grep -c '^D 0 4200 0 ' "$e2e_work/first.are")
[ "$doors" == "1" ] || fail "$run: $doors door resets of the gate's north exit"
grep -q '^D 0 4200 0 2 ' "$e2e_work/first.are" ||
  fail "$run: the door reset is not locked"
last_resets=$(perl -ne '$in = 1 if /^#RESETS$/; $in = 0 if /^S$/;
  print if $in' "$e2e_work/first.are" | tail -n 3 | cut -d'*' -f1 |
  sed 's/ *$//')
expected=$'M 0 4204 1 4213\nE 0 4201 1 16\nG 0 4205 1'
[ "$last_resets" == "$expected" ] ||
  fail "$run: the guard's group is not M, E, G at the end: $last_resets"

# Loaded again and saved twice: the same file both times.
keys $run Up Up Enter
wait_for $run "the list of area files again" screen_has "HARBOUR.ARE"
keys $run Enter
wait_for $run "the save question" screen_has "Save First(Y/N)?"
keys $run n
wait_for $run "the main menu after the new load" main_menu_with_bar 1
keys $run Down Down Enter
wait_for $run "the main menu after the second save" main_menu_with_bar 3
cp "$world/HARBOUR.ARE" "$e2e_work/second.are"
keys $run Enter
wait_for $run "the main menu after the third save" main_menu_with_bar 3
cmp -s "$e2e_work/second.are" "$world/HARBOUR.ARE" ||
  fail "$run: two saves of the loaded area differ"
grep -q '^D 0 4200 0 2 ' "$world/HARBOUR.ARE" ||
  fail "$run: the door reset did not survive a load"

keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run
echo "PASS: rooms, exits and resets edited in tmux"
