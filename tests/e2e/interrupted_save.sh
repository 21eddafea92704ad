#!/bin/bash
# The real program in tmux, killed (SIGKILL, by strace) in the middle of a
# save's renames: a world of area.lst (base, city, harbour, forest, the
# forest's exit leading into the harbour); the harbour is loaded (its
# backup copy is the first rename), moved from hundred 42 to 43 with the
# forest's reference, and saved. The save renames forest.TLV, forest.are,
# harbour.are; the kill comes at the second of these. `areaforge --check`
# then says that a save was interrupted; the next start finishes it, says
# so on row 25, and the world is all new and checks clean.
#
#   bash interrupted_save.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

if ! strace -o /dev/null true 2> /dev/null; then
  echo "SKIP: strace cannot trace here (apt-get install strace, and ptrace" \
    "allowed); the save set's kill tests in tests/shell cover the same"
  exit 0
fi

run=killed
make_fixture_world $run

# The program under strace, which kills it at its third rename.
real_binary=$e2e_binary
e2e_binary=$e2e_work/killed-at-rename
cat > "$e2e_binary" << EOF
#!/bin/sh
exec strace -o /dev/null -e trace=rename,renameat,renameat2 \
  -e inject=rename,renameat,renameat2:signal=SIGKILL:when=3 \
  $(printf '%q' "$real_binary") "\$@"
EOF
chmod +x "$e2e_binary"
start_run $run
e2e_binary=$real_binary

load_fixture_harbour $run
keys $run Down Enter
wait_for $run "the area edit menu" screen_has "Edit Rooms"
keys $run End Up Enter
wait_for $run "other options" screen_has "Change Filename: harbour.are"
keys $run 2
wait_for $run "the re-vnum window" screen_has 'Change Area Number "42" to:'
keys $run 1
tmux_ send-keys -t $run -l "43"
keys $run Enter V
wait_for $run "the warning of two rows" screen_has "*WARNING*"
keys $run y
wait_for $run "the question on the forest's reference" \
  screen_has "Update 1 Reference in 1 File"
keys $run y Escape Escape
wait_for $run "the status row of area 43" \
  status_row_shows " harbour.are  area 43  modified  +1 file"
keys $run Down Enter # Save Area
status=$(wait_exit $run) || exit 1
[ "$status" == "137" ] || fail "$run: ended with status $status, not 137"

# As the kill left it: the forest's backup new, the files old, and the
# journal with the renames still to do.
cmp -s "$e2e_work/forest.before" "$world/forest.TLV" ||
  fail "$run: forest.TLV is not the forest's old bytes"
cmp -s "$e2e_work/forest.before" "$world/forest.are" ||
  fail "$run: forest.are changed before its rename"
[ -f "$world/.areaforge-save" ] || fail "$run: no journal left behind"

(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.before" \
  2> /dev/null)
status=$?
[ "$status" == 1 ] || fail "check: ended with $status before the restart"
grep -qx '.areaforge-save: error: a save was interrupted; start areaforge here to finish it' \
  "$e2e_work/check.before" ||
  fail "check: does not report the journal: $(cat "$e2e_work/check.before")"
[ -f "$world/.areaforge-save" ] || fail "check: changed the folder"

# The next start, in the same folder (moved, not copied: the files keep
# their identity).
mkdir -p "$e2e_work/again" || fail "cannot make $e2e_work/again"
mv "$world" "$e2e_work/again/world" || fail "cannot move the world"
world=$e2e_work/again/world
start_run again
wait_for again "row 25 on what the start finished" \
  status_row_shows " Finished an Interrupted Save: forest.are, harbour.are"
keys again Down
wait_for again "the main menu after the note" main_menu_with_bar 1
keys again Escape Enter
status=$(wait_exit again) || exit 1
[ "$status" == "0" ] || fail "again: Exit ended with status $status, not 0"
check_restored again

grep -qx '0 0 4301' "$world/forest.are" ||
  fail "again: the forest's exit did not move: $(cat "$world/forest.are")"
grep -qx '#4300' "$world/harbour.are" ||
  fail "again: the harbour is not the one saved"
cmp -s "$e2e_work/forest.before" "$world/forest.TLV" ||
  fail "again: forest.TLV is not the forest's old bytes"
leftovers=$(ls -A "$world" | grep '^\.')
[ -z "$leftovers" ] || fail "again: hidden files left: $leftovers"

(cd "$world" && "$e2e_binary" --check < /dev/null > "$e2e_work/check.after" \
  2> "$e2e_work/check.err")
status=$?
[ "$status" == 0 ] || fail "check: ended with $status: $(cat "$e2e_work/check.after")"
grep -qE '^0 errors, [0-9]+ warnings? in 4 files\.$' <(tail -1 "$e2e_work/check.after") ||
  fail "check: count line '$(tail -1 "$e2e_work/check.after")'"
echo "PASS: interrupted_save"
