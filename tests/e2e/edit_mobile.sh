#!/bin/bash
# The real program in tmux: load the demo area, create a mobile in the
# mobile list, give it names, a look description of several wrapped lines,
# a level and a flag, copy it, delete the copy, save. The saved file holds
# the new mobile exactly and no copy.
#
#   bash edit_mobile.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=mobile
start_run $run
world=$e2e_work/$run/world
load_demo_area $run

area_edit_menu_shown() {
  check_frame 29 7 50 20 5 && check_text 9 31 "Edit Area Header" &&
    check_text 17 31 "Other Options"
}
keys $run Down Enter
wait_for $run "the area edit menu" area_edit_menu_shown
check_colour 9 30 49 f || fail "$run: the bar is not on the first entry"

mobile_list_shown() {
  check_text 21 26 "Press 'C' to Create a Mobile" && check_colour 21 26 53 c
}
keys $run Down Enter
wait_for $run "the mobile list" mobile_list_shown
check_text 8 23 "#4200: Tamsin the harbourmaster" ||
  fail "$run: the list does not start with mobile 4200"

keys $run C
wait_for $run "the editor on the new mobile" check_text 2 1 "Vnum: 4209"
check_text 11 61 "6. Sex: Male" || fail "$run: a new mobile is not male"
check_colour 4 1 2 b || fail "$run: the hot key is not light cyan"
check_colour 4 3 9 3 || fail "$run: the label is not cyan"

names="sailor deckhand"
short="a weathered deckhand"
look="A wiry deckhand with tar under every fingernail leans on a coil of rope. \
His arms are covered in faded tattoos of ships he has sailed on, and he hums \
a shanty about a captain who drowned in a barrel of rum. He smells of brine, \
pitch and cheap tobacco, and he watches the quay for the next ship that will \
take him anywhere at all."

keys $run 1
wait_for $run "the names field" check_text 8 2 " Editting Names..."
tmux_ send-keys -t $run -l "$names"
wait_for $run "the typed names" check_text 10 1 "$names"
keys $run Escape
wait_for $run "the names in the editor" check_text 4 11 "$names"

keys $run 2
wait_for $run "the short description field" \
  check_text 8 2 " Editting Short Description..."
tmux_ send-keys -t $run -l "$short"
wait_for $run "the typed short description" check_text 10 1 "$short"
keys $run Escape
wait_for $run "the short description in the editor" check_text 6 23 "$short"

keys $run 0
wait_for $run "the look description field" check_text 8 2 " Editting Look..."
tmux_ send-keys -t $run -l "$look"
wait_for $run "the end of the look description" screen_has "take him anywhere at all."
keys $run Escape
wait_for $run "the look description in the editor" check_text 18 1 "A wiry deckhand"

keys $run 4
tmux_ send-keys -t $run -l "25"
keys $run Enter
wait_for $run "level 25" check_text 11 1 "4. Level: 25 "

keys $run 8
wait_for $run "the action flags" screen_has "Sentinel"
keys $run Down Enter
keys $run Escape
wait_for $run "the editor after the flags" check_text 13 40 "8. Action Flags"
check_text 2 1 "Vnum: 4209" || fail "$run: not back in the editor"

# '!': the list copies the mobile as 4210 and shows again with the bar on
# the row last created, 4209's.
keys $run '!'
wait_for $run "the list with the copy" check_text 18 23 "#4210: $short"
check_text 17 23 "#4209: $short" || fail "$run: the new mobile is not listed"
check_colour 17 23 57 f || fail "$run: the bar is not on the new mobile"

keys $run Down Enter
wait_for $run "the editor on the copy" check_text 2 1 "Vnum: 4210"
check_text 4 11 "$names" || fail "$run: the copy lacks the names"
keys $run '*'
wait_for $run "the delete question" screen_has "Delete Mobile #4210(Y/N)?"
keys $run y
list_without_copy() {
  check_text 18 23 "$(printf '%35s' '')" && check_text 17 23 "#4209: $short"
}
wait_for $run "the list without the copy" list_without_copy
check_colour 17 23 57 f || fail "$run: the bar did not move up one row"

keys $run Escape
wait_for $run "the area edit menu again" area_edit_menu_shown
check_colour 10 30 49 f || fail "$run: the bar is not on Edit Mobiles"
keys $run Escape
wait_for $run "the main menu after editing" main_menu_with_bar 2
keys $run Down Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run

# The saved mobiles, and the record of 4209 from its header to the next.
mobiles=$(perl -ne '$in = 1 if /^#MOBILES$/; $in = 0 if /^#OBJECTS$/;
  print if $in' "$world/HARBOUR.ARE")
record=$(perl -ne 'if (/^#4209$/) { $in = 1 } elsif (/^#/) { $in = 0 }
  print if $in' <<< "$mobiles")
[ -n "$record" ] || fail "$run: the saved file has no mobile 4209"
grep -q '^#4210$' <<< "$mobiles" && fail "$run: the copy was saved"
[ "$(grep -c '^#42' <<< "$mobiles")" == "10" ] ||
  fail "$run: the saved file does not hold ten mobiles"
mapfile -t lines <<< "$record"
[ "${lines[1]}" == "$names~" ] || fail "$run: saved names '${lines[1]}'"
[ "${lines[2]}" == "$short~" ] || fail "$run: saved short '${lines[2]}'"
[ "${lines[3]}" == "" ] && [ "${lines[4]}" == "~" ] ||
  fail "$run: the long description is not empty"
saved_look=""
count=0
i=5
while [ "${lines[i]}" != "~" ]; do
  [ ${#lines[i]} -le 79 ] || fail "$run: a look line of ${#lines[i]} characters"
  saved_look+="${lines[i]} "
  count=$((count + 1))
  i=$((i + 1))
  [ $i -lt ${#lines[@]} ] || fail "$run: the look description has no end"
done
[ $count -ge 3 ] || fail "$run: the look description took $count lines"
[ "$(echo $saved_look)" == "$(echo $look)" ] ||
  fail "$run: the look description's words changed: $saved_look"
[ "${lines[i + 1]}" == "2 0 0 S" ] ||
  fail "$run: flags and alignment saved as '${lines[i + 1]}'"
[[ "${lines[i + 2]}" == "25 "* ]] ||
  fail "$run: the level saved as '${lines[i + 2]}'"
[[ "${lines[i + 4]}" == *" 1" ]] || fail "$run: the sex saved as '${lines[i + 4]}'"
echo "PASS: a mobile created, copied, the copy deleted, saved"
