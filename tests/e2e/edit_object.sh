#!/bin/bash
# The real program in tmux: load the demo area, create a weapon with a
# damage type, two applies and an extra description, then a locked
# container whose key is the brass key, save. The saved object records
# hold every field, the applies and the extra description in order.
#
#   bash edit_object.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=object
start_run $run
world=$e2e_work/$run/world
load_demo_area $run

area_edit_menu_shown() {
  check_frame 29 7 50 20 5 && check_text 9 31 "Edit Area Header"
}
keys $run Down Enter
wait_for $run "the area edit menu" area_edit_menu_shown

object_list_shown() {
  check_text 21 26 "Press 'C' to Create a Object" && check_colour 21 26 53 f
}
keys $run Down Down Enter
wait_for $run "the object list" object_list_shown
check_text 8 23 "#4200: a brass lantern" ||
  fail "$run: the list does not start with object 4200"

# type_field KEY CAPTION TEXT: a one-line text through the text editor.
type_field() {
  keys $run "$1"
  wait_for $run "the $2 field" check_text 8 2 " Editting $2..."
  tmux_ send-keys -t $run -l "$3"
  wait_for $run "the typed $2" check_text 10 1 "$3"
  keys $run Escape
}

# down_times N: the Down key N times.
down_times() {
  local i
  for ((i = 0; i < $1; i++)); do keys $run Down; done
}

keys $run C
wait_for $run "the editor on the new object" check_text 2 1 "Vnum: 4217"
check_text 11 1 "4. Item Type: Weapon" || fail "$run: a new object is no weapon"
check_text 1 50 "'!' to Copy, '*' to Delete" || fail "$run: no copy and delete hint"
check_colour 4 1 2 b || fail "$run: the hot key is not light cyan"
check_colour 4 3 9 3 || fail "$run: the label is not cyan"

type_field 1 Names "harpoon iron"
wait_for $run "the names" check_text 4 11 "harpoon iron"
type_field 2 "Short Description" "an iron harpoon"
wait_for $run "the short description" check_text 6 23 "an iron harpoon"
type_field 3 "Long Description" "An iron harpoon lies here."
wait_for $run "the long description" check_text 9 1 "An iron harpoon lies here."

# The type list opens on Weapon; Enter keeps it.
keys $run 4
wait_for $run "the item type list" check_text 12 30 "Weapon"
check_colour 12 30 51 f || fail "$run: the bar is not on Weapon"
keys $run Enter
wait_for $run "the editor after the type" check_text 11 15 "Weapon"

weapon_window() {
  check_frame 26 9 55 15 8 && check_text 11 28 "1. Minimum Damage:"
}
keys $run 8
wait_for $run "the weapon values" weapon_window
keys $run 1
tmux_ send-keys -t $run -l "3"
keys $run Enter 2
tmux_ send-keys -t $run -l "9"
keys $run Enter 3
wait_for $run "the damage types" check_text 8 30 "Hit"
down_times 11
keys $run Enter
weapon_values() {
  check_text 11 47 "3 " && check_text 12 47 "9 " && check_text 13 44 "Pierce"
}
wait_for $run "the weapon's values" weapon_values
keys $run Escape
wait_for $run "the editor after the values" check_text 13 54 "8. Values"

# Two applies: Strength by 2, Hit Roll by -1.
apply_list_shown() { check_text 21 26 "Press 'C' to Add a New Apply"; }
keys $run 9
wait_for $run "the apply list" apply_list_shown
add_apply() {
  keys $run C
  wait_for $run "the apply editor" check_text 11 24 "1. Apply: None"
  keys $run 1
  wait_for $run "the apply locations" check_text 8 30 "None"
  down_times "$1"
  keys $run Enter 2
  tmux_ send-keys -t $run -l -- "$2"
  keys $run Enter
  wait_for $run "the apply's values" check_text 12 31 "$2 "
  keys $run Escape
  wait_for $run "the apply list" apply_list_shown
}
add_apply 1 2
add_apply 18 -1
check_text 8 23 "Strength by 2" || fail "$run: the first apply is not listed"
check_text 9 23 "Hit Roll by -1" || fail "$run: the second apply is not listed"
keys $run Escape
wait_for $run "the applies in the editor" check_text 17 1 "Strength by 2"
check_text 18 1 "Hit Roll by -1" || fail "$run: the editor lacks an apply"

keys $run 0
wait_for $run "the extra description list" \
  check_text 21 22 "Press 'C' to Add an Extra Description"
keys $run C
wait_for $run "the extra description editor" check_text 11 20 "1. Edit Keywords:"
type_field 1 Keywords "harpoon barbs"
wait_for $run "the keywords" check_text 11 38 "harpoon barbs"
keys $run 2
wait_for $run "the description field" check_text 8 2 " Editting Description..."
tmux_ send-keys -t $run -l "The barbs are rusty."
wait_for $run "the typed description" check_text 10 1 "The barbs are rusty."
keys $run Escape
wait_for $run "the extra description editor again" check_text 11 38 "harpoon barbs"
keys $run Escape
wait_for $run "the extra description list again" check_text 8 23 "harpoon barbs"
keys $run Escape
wait_for $run "the keywords in the editor" check_text 17 41 "harpoon barbs"

keys $run Escape
wait_for $run "the object list again" object_list_shown

# The second object: a locked container, its key the brass key 4209.
keys $run C
wait_for $run "the editor on the second object" check_text 2 1 "Vnum: 4218"
type_field 1 Names "chest sea"
wait_for $run "the chest's names" check_text 4 11 "chest sea"
type_field 2 "Short Description" "a sea chest"
wait_for $run "the chest's short description" check_text 6 23 "a sea chest"
keys $run 4
wait_for $run "the item type list" check_text 12 30 "Weapon"
down_times 6
keys $run Enter
wait_for $run "the container type" check_text 11 15 "Container"

container_window() {
  check_frame 21 8 60 17 8 && check_text 10 23 "1. Maximum Weight:"
}
keys $run 8
wait_for $run "the container values" container_window
keys $run 1
tmux_ send-keys -t $run -l "100"
keys $run Enter 2 3 4
container_bits() {
  check_text 10 42 "100 " && check_text 11 37 "Yes" &&
    check_text 12 34 "Yes" && check_text 13 34 "Yes" && check_text 14 37 "No "
}
wait_for $run "closeable, closed and locked" container_bits
# The object picker: "(None)", the new chest at the head, then 4200 on.
keys $run 6
wait_for $run "the object picker" check_text 8 23 "(None)"
down_times 11
keys $run Enter
wait_for $run "the key" check_text 15 31 "#4209: a brass key"
keys $run Escape
wait_for $run "the editor after the container" check_text 13 54 "8. Values"
keys $run Escape
wait_for $run "the object list with both" object_list_shown

keys $run Escape
wait_for $run "the area edit menu again" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2
keys $run Down Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run

# record VNUM: the lines of the object's record, up to the next header.
objects=$(perl -ne '$in = 1 if /^#OBJECTS$/; $in = 0 if /^#ROOMS$/;
  print if $in' "$world/HARBOUR.ARE")
record() {
  perl -ne 'if (/^#'"$1"'$/) { $in = 1 } elsif (/^#/) { $in = 0 }
    print if $in' <<< "$objects"
}
expect_record() {
  local vnum=$1 saved
  shift
  saved=$(record "$vnum")
  [ -n "$saved" ] || fail "$run: the saved file has no object $vnum"
  mapfile -t lines <<< "$saved"
  local expected=("$@") i
  [ ${#lines[@]} -eq ${#expected[@]} ] ||
    fail "$run: object $vnum saved in ${#lines[@]} lines, not ${#expected[@]}:
$saved"
  for ((i = 0; i < ${#expected[@]}; i++)); do
    [ "${lines[i]}" == "${expected[i]}" ] ||
      fail "$run: object $vnum line $i is '${lines[i]}', not '${expected[i]}'"
  done
}
expect_record 4217 "#4217" "harpoon iron~" "an iron harpoon~" \
  "An iron harpoon lies here.~" "~" "5 0 1" "0 3 9 11" "5 1000 0" \
  "A" "1 2" "A" "18 -1" "E" "harpoon barbs~" "The barbs are rusty." "~"
expect_record 4218 "#4218" "chest sea~" "a sea chest~" "~" "~" "15 0 1" \
  "100 13 4209 0" "5 1000 0"
[ "$(grep -c '^#42' <<< "$objects")" == "19" ] ||
  fail "$run: the saved file does not hold nineteen objects"
order=$(grep '^#42' <<< "$objects" | tail -3 | tr '\n' ' ')
[ "$order" == "#4216 #4217 #4218 " ] || fail "$run: objects saved as $order"
echo "PASS: a weapon and a locked container created and saved"
