#!/bin/bash
# The real program in tmux, in a world of area.lst (base, city, harbour,
# forest; the forest's exit leads into the harbour): load the harbour,
# move it from hundred 42 to 43 with the forest's reference, and hang up
# before saving. The plan is kept with the area: harbour.SAV, forest.SAV
# with the moved exit, and harbour.SET naming both; the files themselves
# are untouched. Restoring the whole set as the README says gives a world
# that `areaforge --check` finds no error in.
#
#   bash emergency_set.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=hangup
make_fixture_world $run

start_run $run
load_fixture_harbour $run
keys $run Down Enter
wait_for $run "the area edit menu" screen_has "Edit Rooms"
keys $run End Up Enter
wait_for $run "other options" screen_has "1. Change Filename: harbour.are"
keys $run 2
wait_for $run "the re-vnum window" screen_has 'Change Area Number "42" to:'
keys $run 1
tmux_ send-keys -t $run -l "43"
keys $run Enter V
wait_for $run "the warning of two rows" screen_has "*WARNING*"
keys $run y
wait_for $run "the question on the forest's reference" \
  screen_has "Update 1 Reference in 1 File"
keys $run y
wait_for $run "other options after the re-vnum" \
  screen_has "1. Change Filename: harbour.are"
keys $run Escape Escape
wait_for $run "the main menu after the re-vnum" \
  status_row_shows " harbour.are  area 43  modified  +1 file"

pid=$(program_pid $run) || exit 1
kill -HUP "$pid"
status=$(wait_exit $run) || exit 1
[ "$status" == "129" ] || fail "$run: ended with status $status, not 129"
check_restored $run
grep -qF "areaforge: unsaved work written to harbour.SAV, and the changes" \
  <<< "$(printf '%s\n' "${screen_text[@]}")" || {
  dump_screen
  fail "$run: no line about the emergency copy and its set"
}
for file in city harbour forest; do
  cmp -s "$e2e_work/$file.before" "$world/$file.are" ||
    fail "$run: $file.are was changed"
done
[ "$(cat "$world/harbour.SET")" == "$(printf 'harbour.SAV harbour.are\nforest.SAV forest.are')" ] ||
  fail "$run: harbour.SET is '$(cat "$world/harbour.SET")'"
grep -qx '0 0 4301' "$world/forest.SAV" ||
  fail "$run: forest.SAV lacks the moved exit"
grep -qx '#4301' "$world/harbour.SAV" || fail "$run: harbour.SAV lacks room 4301"
[ -e "$world/city.SAV" ] && fail "$run: a copy of a file the plan does not change"

# Restored as a set, the world holds together.
(cd "$world" && while read -r copy file; do cp "$copy" "$file"; done < harbour.SET) ||
  fail "cannot restore the set"
(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.after" \
  2> "$e2e_work/check.err")
status=$?
[ -s "$e2e_work/check.err" ] && fail "check: said on stderr: $(cat "$e2e_work/check.err")"
[ "$status" == 0 ] || fail "check: ended with $status: $(cat "$e2e_work/check.after")"
grep -qE '^0 errors, [0-9]+ warnings? in 4 files\.$' <(tail -1 "$e2e_work/check.after") ||
  fail "check: count line '$(tail -1 "$e2e_work/check.after")'"
echo "PASS: emergency_set"
