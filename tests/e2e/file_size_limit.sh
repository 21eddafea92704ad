#!/bin/bash
# The real program in tmux under a file size limit (ulimit -f) smaller than
# the area: the backup copy and the save fail with their message instead
# of SIGXFSZ killing the program, the area file keeps its old content and
# no temporary file is left; the program goes on and ends normally.
#
#   bash file_size_limit.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

name=limit
dir=$e2e_work/$name
world=$dir/world
mkdir -p "$world" || fail "cannot make $world"
cp "$e2e_source"/demo/*.LST "$e2e_source/demo/HARBOUR.ARE" "$world/" ||
  fail "cannot copy demo/"
# Two KiB (bash counts -f in KiB); the demo area is larger.
[ "$(stat -c %s "$world/HARBOUR.ARE")" -gt 4096 ] ||
  fail "the demo area is too small for this test"
command=$(printf '%q ' env -u LC_ALL -u ESCDELAY TERM=tmux-256color \
  LANG=C.UTF-8 bash -c 'ulimit -f 2 && exec sh "$0" "$1" "$2"' \
  "$e2e_work/run.sh" "$dir" "$e2e_binary")
tmux_ new-session -d -s "$name" -x 80 -y 25 -c "$world" "$command" ||
  fail "cannot start session $name"

not_saved() {
  check_frame 19 8 61 14 4 && check_text 11 21 " File Couldn't be Written.  Not Saved."
}

wait_for "$name" "the main menu" main_menu_with_bar 0
keys "$name" Down Enter
wait_for "$name" "the list of area files" screen_has "HARBOUR.ARE"
keys "$name" Enter
wait_for "$name" "the backup's failure" not_saved
keys "$name" Enter
wait_for "$name" "the menu after the load" main_menu_with_bar 1
# "Save Area": the area file is too large for the limit as well.
keys "$name" Down Down Enter
wait_for "$name" "the save's failure" not_saved
keys "$name" Enter
wait_for "$name" "the menu after the save" main_menu_with_bar 3
keys "$name" Escape Enter
status=$(wait_exit "$name") || exit 1
[ "$status" == "0" ] || fail "$name: ended with status $status, not 0"
check_restored "$name"

cmp -s "$world/HARBOUR.ARE" "$e2e_source/demo/HARBOUR.ARE" ||
  fail "$name: the area file lost its content"
leftovers=$(ls -A "$world" | grep -v '\.LST$' | grep -vx 'HARBOUR.ARE')
[ -z "$leftovers" ] || fail "$name: files left beside the area: $leftovers"
echo "PASS: file size limit in tmux"
