#!/bin/bash
# The real program in tmux: retitle a room, delete a mobile with its
# references, undo both, redo the room, undo it again and save. Row 25
# says each step; the area is then as loaded, so the saved file is the
# backup copy written at the load, byte for byte, and Exit asks nothing.
#
#   bash undo_redo.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

run=undo
start_run $run
world=$e2e_work/$run/world
load_demo_area $run

# The bottom row says TEXT in white, padded to the whole row.
note_shows() {
  check_text 25 1 "$(printf '%-80s' "$1")" && check_colour 25 1 80 f
}

keys $run Down Enter
wait_for $run "the area edit menu" screen_has "Edit Area Header"
keys $run Down Down Down Enter
wait_for $run "the room list" screen_has "#4200: The Harbour Gate"
keys $run Enter
wait_for $run "the room editor" check_text 2 1 "Vnum: 4200"
keys $run 1
wait_for $run "the title field" check_text 8 2 " Editting Room Title..."
tmux_ send-keys -t $run -l "Old "
wait_for $run "the typed title" check_text 10 1 "Old The Harbour Gate"
keys $run Escape
wait_for $run "the title in the editor" check_text 4 16 "Old The Harbour Gate"
keys $run Escape
wait_for $run "the retitled room" screen_has "#4200: Old The Harbour Gate"

keys $run Escape
wait_for $run "the area edit menu again" screen_has "Edit Area Header"
keys $run Up Up Enter
wait_for $run "the mobile list" screen_has "#4201: Marla the fishwife"
keys $run Down Enter
wait_for $run "the fishwife's editor" check_text 2 1 "Vnum: 4201"
keys $run '*'
wait_for $run "the delete question" screen_has "Delete Mobile #4201"
keys $run y
wait_for $run "the references question" screen_has "in This Area(Y/N)?"
keys $run y
wait_for $run "the mobile list without her" screen_has "#4202:"
screen_has "#4201:" && fail "$run: the fishwife is still listed"

keys $run C-z
wait_for $run "the delete undone" note_shows " Undone: Delete Mobile #4201"
screen_has "#4201: Marla the fishwife" || fail "$run: the fishwife is not back"
keys $run Escape
wait_for $run "the area edit menu, row 25 given back" check_blank 25 1 80
keys $run C-z
wait_for $run "the edit undone" note_shows " Undone: Edit Room #4200"
keys $run C-y
wait_for $run "the edit redone" note_shows " Redone: Edit Room #4200"
keys $run Escape
wait_for $run "the main menu, modified" \
  status_row_shows " HARBOUR.ARE  area 42  modified"
keys $run C-z
wait_for $run "the edit undone again" note_shows " Undone: Edit Room #4200"
keys $run C-z
wait_for $run "nothing left" note_shows " Nothing to Undo."
keys $run x
wait_for $run "the status row as loaded" status_row_shows " HARBOUR.ARE  area 42"

keys $run Down Enter
wait_for $run "the save" screen_has " Saved HARBOUR.ARE"
cmp -s "$world/HARBOUR.ARE" "$world/HARBOUR.TLV" ||
  fail "$run: the saved file is not the backup copy of the load"

keys $run Down Down Down Down Enter
status=$(wait_exit $run) || exit 1
[ "$status" == "0" ] || fail "$run: Exit ended with status $status, not 0"
check_restored $run
echo "PASS: changes undone and redone in tmux, saved as loaded"
