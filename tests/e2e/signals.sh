#!/bin/bash
# The real program in tmux, ended by signals: each of those that end a
# program gives the terminal back (normal screen, cursor, tty settings)
# and then ends it as the signal does, so that the parent sees the signal;
# the fault signals keep their default action.
#
#   bash signals.sh <path-to-areaforge> <source-dir>

# SIGQUIT and SIGXCPU dump a core by default: none in the test folders.
ulimit -c 0
source "$(dirname "$0")/e2e_support.bash" "$@"

# ends_restored GROUP SIGNAL...: each signal, sent to the program at the
# main menu, ends it with status 128 + its number and the terminal back.
ends_restored() {
  local group=$1 signal number name pid status
  shift
  for signal in "$@"; do
    number=$(kill -l "$signal")
    name=$group-$signal
    start_run "$name"
    wait_for "$name" "the main menu" main_menu_with_bar 0
    pid=$(program_pid "$name") || exit 1
    kill -"$signal" "$pid"
    status=$(wait_exit "$name") || exit 1
    [ "$status" == "$((128 + number))" ] ||
      fail "$name: ended with status $status, not $((128 + number))"
    check_restored "$name"
  done
}

# --- The signals a user or the system sends to stop a program.
ends_restored stop INT TERM HUP

# --- Those whose default would leave the terminal raw, on the alternate
# screen with the cursor hidden.
ends_restored other QUIT USR1 USR2 ALRM PIPE XCPU VTALRM PROF

# --- Inside a walk-through line, halfway typed: the same.
start_run walk
load_demo_area walk
keys walk Down Down Down Enter
wait_for walk "the first room" screen_has "[4200] The Harbour Gate"
keys walk -l "nor"
wait_for walk "the typed word" screen_has "<1000hp 1000ma 1000mv > nor"
pid=$(program_pid walk) || exit 1
kill -USR1 "$pid"
status=$(wait_exit walk) || exit 1
[ "$status" == "138" ] || fail "walk: ended with status $status, not 138"
check_restored walk
# Only SIGHUP and SIGTERM keep unsaved work.
[ ! -e "$e2e_work/walk/world/HARBOUR.SAV" ] ||
  fail "walk: SIGUSR1 wrote an emergency copy"

# --- A fault signal is not caught: its default action ends the program
# at once (the sanitizers see faults the same way).
start_run fault
wait_for fault "the main menu" main_menu_with_bar 0
pid=$(program_pid fault) || exit 1
kill -SEGV "$pid"
status=$(wait_exit fault) || exit 1
[ "$status" == "139" ] || fail "fault: ended with status $status, not 139"

# --- A signal ignored by whoever started the program stays ignored.
mkdir -p "$e2e_work/ignored/world"
cp "$e2e_source"/demo/*.LST "$e2e_work/ignored/world/"
# shellcheck disable=SC2016 # the inner sh expands $$, $1 and $2
tmux_ new-session -d -s ignored -x 80 -y 25 -c "$e2e_work/ignored/world" \
  "$(printf '%q ' env -u LC_ALL TERM=tmux-256color LANG=C.UTF-8 sh -c \
    'trap "" USR2; echo $$ > "$1"; exec "$2"' sh "$e2e_work/ignored/pid" \
    "$e2e_binary")"
wait_for ignored "the main menu" main_menu_with_bar 0
pid=$(program_pid ignored) || exit 1
kill -USR2 "$pid"
keys ignored Down
wait_for ignored "keys to work after the ignored signal" main_menu_with_bar 1
kill -0 "$pid" 2> /dev/null || fail "ignored: the ignored signal ended it"
kill -TERM "$pid"

echo "PASS: signals in tmux"
