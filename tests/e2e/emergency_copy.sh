#!/bin/bash
# The real program in tmux, ended by SIGHUP or SIGTERM with an area open:
# work that the exit question would ask about goes to HARBOUR.SAV (never
# into HARBOUR.ARE), one line on the normal screen says so, and the next
# load of HARBOUR.ARE says that the emergency copy is newer. Right after a
# load there is nothing to keep and nothing is written.
#
#   bash emergency_copy.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

demo_area=$e2e_source/demo/HARBOUR.ARE

# walk_and_create NAME: a new room west of the gate in walk-through mode.
walk_and_create() {
  keys "$1" Down Down Down Enter
  wait_for "$1" "the first room" screen_has "[4200] The Harbour Gate"
  type_line "$1" "rcreate west"
  wait_for "$1" "the new room" screen_has "Ok."
}

# Nothing but the area, its backup and the list files: no temporary file.
only_files() {
  local world=$1 leftovers
  shift
  leftovers=$(ls -A "$world" | grep -v '\.LST$')
  [ "$leftovers" == "$(printf '%s\n' "$@" | sort)" ] ||
    fail "files beside the area: $(echo "$leftovers" | tr '\n' ' ')"
}

normal_screen_has() {
  grep -qF "$1" <<< "$(printf '%s\n' "${screen_text[@]}")"
}

# --- SIGHUP in walk-through mode after a change.
start_run walk
load_demo_area walk
walk_and_create walk
pid=$(program_pid walk) || exit 1
kill -HUP "$pid"
status=$(wait_exit walk) || exit 1
[ "$status" == "129" ] || fail "walk: ended with status $status, not 129"
check_restored walk
world=$e2e_work/walk/world
normal_screen_has "areaforge: unsaved work written to HARBOUR.SAV" || {
  dump_screen
  fail "walk: no line about the emergency copy"
}
cmp -s "$world/HARBOUR.ARE" "$demo_area" ||
  fail "walk: the area file was changed"
grep -q '^A Room~$' "$world/HARBOUR.SAV" ||
  fail "walk: HARBOUR.SAV lacks the new room"
grep -q '^#AREA { 5 20} AreaForge Saltmere Harbour~$' "$world/HARBOUR.SAV" ||
  fail "walk: HARBOUR.SAV lacks the area header"
only_files "$world" HARBOUR.ARE HARBOUR.SAV HARBOUR.TLV

# --- The next load of HARBOUR.ARE in that folder tells of the copy.
session=walk-again
mkdir -p "$e2e_work/$session"
command=$(printf '%q ' env -u LC_ALL -u ESCDELAY TERM=tmux-256color \
  LANG=C.UTF-8 sh "$e2e_work/run.sh" "$e2e_work/$session" "$e2e_binary")
tmux_ new-session -d -s "$session" -x 80 -y 25 -c "$world" "$command" ||
  fail "cannot start session $session"
wait_for "$session" "the main menu" main_menu_with_bar 0
keys "$session" Down Enter
wait_for "$session" "the list of area files" screen_has "HARBOUR.ARE"
keys "$session" Enter
newer_copy_box() {
  local ok=0
  check_frame 19 8 61 14 4 || ok=1
  check_text 11 21 "   An Emergency Copy is Newer:" || ok=1
  check_text 12 21 "   HARBOUR.SAV " || ok=1
  check_colour 11 24 50 c || ok=1
  return $ok
}
wait_for "$session" "the newer emergency copy's message" newer_copy_box
keys "$session" Enter
wait_for "$session" "the menu after the message" main_menu_with_bar 1
keys "$session" Escape Enter
status=$(wait_exit "$session") || exit 1
[ "$status" == "0" ] || fail "$session: Exit ended with status $status"

# --- SIGTERM inside the area edit menu after a mobile was made there:
# the visit's work counts before the main menu knows of it.
start_run edit
load_demo_area edit
keys edit Down Enter
wait_for edit "the area edit menu" screen_has "Edit Mobiles"
keys edit Down Enter
wait_for edit "the mobile list" screen_has "Press 'C' to Create a Mobile"
keys edit c
wait_for edit "the new mobile's editor" check_text 2 1 "Vnum: 4209"
keys edit Escape
wait_for edit "the new mobile listed" screen_has "#4209:"
keys edit Escape
wait_for edit "the area edit menu again" screen_has "Edit Mobiles"
pid=$(program_pid edit) || exit 1
kill -TERM "$pid"
status=$(wait_exit edit) || exit 1
[ "$status" == "143" ] || fail "edit: ended with status $status, not 143"
check_restored edit
normal_screen_has "areaforge: unsaved work written to HARBOUR.SAV" ||
  fail "edit: no line about the emergency copy"
cmp -s "$e2e_work/edit/world/HARBOUR.ARE" "$demo_area" ||
  fail "edit: the area file was changed"
grep -q '^#4209$' "$e2e_work/edit/world/HARBOUR.SAV" ||
  fail "edit: the emergency copy lacks the new mobile"

# --- SIGTERM in the area edit menu after a visit that changed nothing:
# nothing to keep.
start_run looked
load_demo_area looked
keys looked Down Enter
wait_for looked "the area edit menu" screen_has "Edit Mobiles"
keys looked Down Enter
wait_for looked "the mobile list" screen_has "Press 'C' to Create a Mobile"
keys looked Escape
wait_for looked "the area edit menu again" screen_has "Edit Mobiles"
pid=$(program_pid looked) || exit 1
kill -TERM "$pid"
status=$(wait_exit looked) || exit 1
[ "$status" == "143" ] || fail "looked: ended with status $status, not 143"
check_restored looked
normal_screen_has "areaforge:" && fail "looked: a line on standard error"
only_files "$e2e_work/looked/world" HARBOUR.ARE HARBOUR.TLV

# --- SIGHUP at the main menu right after a load: nothing to keep.
start_run loaded
load_demo_area loaded
pid=$(program_pid loaded) || exit 1
kill -HUP "$pid"
status=$(wait_exit loaded) || exit 1
[ "$status" == "129" ] || fail "loaded: ended with status $status, not 129"
check_restored loaded
normal_screen_has "areaforge:" && fail "loaded: a line on standard error"
only_files "$e2e_work/loaded/world" HARBOUR.ARE HARBOUR.TLV

# --- The connection drops for real (the terminal goes, SIGHUP comes).
start_run dropped
load_demo_area dropped
walk_and_create dropped
pid=$(program_pid dropped) || exit 1
tmux_ kill-session -t dropped
poll_start
while poll_more && kill -0 "$pid" 2> /dev/null; do poll_pause; done
kill -0 "$pid" 2> /dev/null && {
  kill -KILL "$pid"
  fail "dropped: the program kept running after its terminal went away"
}
world=$e2e_work/dropped/world
grep -q '^A Room~$' "$world/HARBOUR.SAV" 2> /dev/null ||
  fail "dropped: HARBOUR.SAV lacks the new room"
cmp -s "$world/HARBOUR.ARE" "$demo_area" ||
  fail "dropped: the area file was changed"
only_files "$world" HARBOUR.ARE HARBOUR.SAV HARBOUR.TLV

echo "PASS: emergency copy in tmux"
