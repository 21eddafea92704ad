#!/bin/bash
# The real program in tmux, in a world of area.lst: base (what the
# server's own code needs), city, harbour and forest, the forest's exit
# leading into the harbour. Load the harbour, move it from hundred 42 to
# 43 with the forest's reference, save (the forest now leads to 4301),
# undo the re-vnum with Ctrl-Z, save again. The forest and the city are
# then byte for byte as they began, the harbour is its load's backup, and
# `areaforge --check` finds no error.
#
#   bash revnum_undo_world.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=undo
make_fixture_world $run

start_run $run
load_fixture_harbour $run

area_edit_menu_shown() {
  check_frame 29 7 50 20 5 && check_text 12 31 "Edit Rooms"
}
keys $run Down Enter
wait_for $run "the area edit menu" area_edit_menu_shown
options_shown() {
  check_frame 22 10 59 16 5 && check_text 12 24 "1. Change Filename: harbour.are"
}
keys $run End Up Enter
wait_for $run "other options" options_shown
revnum_shown() {
  check_text 5 6 "1. Change Area Number \"42\" to: $1      own " &&
    check_text 6 6 '2. Change Area Number "30" to: 30      base '
}
keys $run 2
wait_for $run "the re-vnum window" revnum_shown 42
keys $run 1
tmux_ send-keys -t $run -l "43"
keys $run Enter
wait_for $run "the new hundred" revnum_shown 43
keys $run V
wait_for $run "the warning of two rows" screen_has "*WARNING*"
keys $run y
update_asked() {
  screen_has "Update 1 Reference in 1 File" && screen_has "forest.are" &&
    screen_has "Update Them(Y/N)?"
}
wait_for $run "the question on the forest's reference" update_asked
keys $run y
wait_for $run "other options after the re-vnum" options_shown
keys $run Escape
wait_for $run "the area edit menu after the re-vnum" area_edit_menu_shown
keys $run Escape
wait_for $run "the main menu after the re-vnum" main_menu_with_bar 2
wait_for $run "the status row of area 43" \
  status_row_shows " harbour.are  area 43  modified  +1 file"

# Save: the forest follows.
keys $run Down Enter
wait_for $run "the main menu after the save" main_menu_with_bar 3
grep -qx '0 0 4301' "$world/forest.are" ||
  fail "$run: the save did not move the forest's exit: $(cat "$world/forest.are")"
cmp -s "$e2e_work/forest.before" "$world/forest.TLV" ||
  fail "$run: forest.TLV is not the forest's old bytes"

# Ctrl-Z takes the re-vnum back and says that the forest follows.
keys $run C-z
wait_for $run "the undo's note" screen_has " Undone: Re-vnum"
screen_has "Follow at the Next Save" ||
  fail "$run: row 25 does not say the other files follow: '${screen_text[25]}'"
cmp -s "$e2e_work/forest.before" "$world/forest.TLV" ||
  fail "$run: the undo wrote the forest before the save"
keys $run Enter
wait_for $run "the main menu after the second save" main_menu_with_bar 3
keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run

# The other files are as they began; the harbour is its load's backup.
for file in city forest; do
  if ! diff "$e2e_work/$file.before" "$world/$file.are" > "$e2e_work/diff"; then
    cat "$e2e_work/diff" >&2
    fail "$run: $file.are is not as it began"
  fi
done
cmp -s "$world/harbour.TLV" "$world/harbour.are" ||
  fail "$run: harbour.are is not the harbour as loaded"

(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.after" \
  2> "$e2e_work/check.err")
status=$?
[ -s "$e2e_work/check.err" ] && fail "check: said on stderr: $(cat "$e2e_work/check.err")"
[ "$status" == 0 ] || fail "check: ended with $status: $(cat "$e2e_work/check.after")"
grep -qE '^0 errors, [0-9]+ warnings? in 4 files\.$' <(tail -1 "$e2e_work/check.after") ||
  fail "check: count line '$(tail -1 "$e2e_work/check.after")'"
echo "PASS: revnum_undo_world"
