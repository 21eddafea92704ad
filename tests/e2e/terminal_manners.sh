#!/bin/bash
# The real program in tmux and the terminal around it: SIGINT and SIGHUP
# end it with the terminal restored, a terminal below 80 x 25 gets a
# notice and the menu comes back when it grows, suspend and resume bring
# the screen back, eight-colour terminals and the C locale still show the
# menu, a terminal that goes away ends it, and an unknown terminal type or
# no terminal at all end it with status 1.
#
#   bash terminal_manners.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

# --- SIGINT and SIGHUP: the parent sees the signal, the terminal is back.
for signal in INT:130 HUP:129; do
  name=sig${signal%%:*}
  start_run "$name"
  wait_for "$name" "the main menu" main_menu_with_bar 0
  pid=$(program_pid "$name") || exit 1
  kill -"${signal%%:*}" "$pid"
  status=$(wait_exit "$name") || exit 1
  [ "$status" == "${signal##*:}" ] ||
    fail "$name: ended with status $status, not ${signal##*:}"
  check_restored "$name"
done

# --- Size: a notice below 80 x 25, the whole screen again when it grows.
notice_shown() {
  check_text 1 1 "Terminal too small ($1): please enlarge it to 80x25."
}
start_run size
wait_for size "the main menu" main_menu_with_bar 0
keys size Down
wait_for size "the bar on the second entry" main_menu_with_bar 1
tmux_ resize-window -t size -x 60 -y 20
wait_for size "the notice at 60x20" notice_shown 60x20
tmux_ resize-window -t size -x 80 -y 24
wait_for size "the notice at 80x24" notice_shown 80x24
tmux_ resize-window -t size -x 100 -y 30
larger_menu() {
  local ok=0 row
  main_menu_with_bar 1 || ok=1
  for ((row = 1; row <= 25; row++)); do
    check_blank $row 81 100 || ok=1
  done
  return $ok
}
wait_for size "the menu at the top left of a 100x30 terminal" larger_menu
tmux_ resize-window -t size -x 80 -y 25
wait_for size "the menu back at 80x25" main_menu_with_bar 1
keys size Escape Enter
status=$(wait_exit size) || exit 1
[ "$status" == "0" ] || fail "size: Exit ended with status $status"
check_restored size

# --- Suspend and resume under a shell with job control.
start_shell suspend
run_in_shell suspend
wait_for suspend "the main menu" main_menu_with_bar 0
pid=$(program_pid suspend) || exit 1
keys suspend Down
wait_for suspend "the bar on the second entry" main_menu_with_bar 1
kill -TSTP "$pid"
stopped_at_prompt() {
  local all
  all=$(printf '%s\n' "${screen_text[@]}")
  grep -q 'Stopped' <<< "$all" && grep -q '^E2E-PROMPT\$' <<< "$all"
}
wait_for suspend "the shell's prompt after the suspend" stopped_at_prompt
state=$(pane_state suspend)
[ "${state% *}" == "0 1" ] ||
  fail "suspend: the normal screen and cursor did not come back ($state)"
keys suspend -l fg
keys suspend Enter
wait_for suspend "the menu back after fg" main_menu_with_bar 1
keys suspend Down
wait_for suspend "keys to work after the resume" main_menu_with_bar 2
keys suspend Escape Enter
back_at_prompt() {
  [ "$(pane_state suspend)" == "0 1 0" ] || return 1
  local last
  last=$(printf '%s\n' "${screen_text[@]}" | grep -v '^ *$' | tail -n 1)
  [[ $last == E2E-PROMPT* ]]
}
wait_for suspend "the shell's prompt after Exit" back_at_prompt

# --- Eight colours (bright as bold) and the C locale (line drawing).
for setting in TERM=tmux LANG=C; do
  name=${setting%%=*}
  frame_style=double
  [ "$setting" == "LANG=C" ] && frame_style=lines
  start_run "$name" "$setting"
  wait_for "$name" "the main menu under $setting" main_menu_with_bar 0
  keys "$name" Up
  wait_for "$name" "the bar on Exit under $setting" main_menu_with_bar 7
  keys "$name" Enter
  status=$(wait_exit "$name") || exit 1
  [ "$status" == "0" ] || fail "$name: Exit ended with status $status"
  check_restored "$name"
done
frame_style=double

# --- The terminal goes away while SIGHUP is ignored (nohup): the program
# ends instead of spinning on a dead terminal.
mkdir -p "$e2e_work/hangup/world"
cp "$e2e_source"/demo/*.LST "$e2e_work/hangup/world/"
# shellcheck disable=SC2016 # the inner sh expands $$, $1 and $2
tmux_ new-session -d -s hangup -x 80 -y 25 -c "$e2e_work/hangup/world" \
  "$(printf '%q ' env -u LC_ALL TERM=tmux-256color LANG=C.UTF-8 sh -c \
    'trap "" HUP; echo $$ > "$1"; exec "$2"' sh "$e2e_work/hangup/pid" \
    "$e2e_binary")"
wait_for hangup "the main menu" main_menu_with_bar 0
pid=$(program_pid hangup) || exit 1
tmux_ kill-session -t hangup
program_gone() { ! kill -0 "$pid" 2> /dev/null; }
poll_start
while poll_more && ! program_gone; do poll_pause; done
program_gone || {
  kill -KILL "$pid"
  fail "hangup: the program kept running after its terminal went away"
}

# --- An unknown terminal type: a message and status 1.
start_run badterm TERM=areaforge-no-such-terminal
status=$(wait_exit badterm) || exit 1
[ "$status" == "1" ] || fail "badterm: ended with status $status, not 1"
capture badterm
grep -q 'cannot use the terminal type "areaforge-no-such-terminal"' \
  <<< "$(printf '%s\n' "${screen_text[@]}")" || {
  dump_screen
  fail "badterm: no message about the terminal type"
}

# --- No terminal at all: a message on standard error and status 1.
(cd "$e2e_work" && "$e2e_binary" < /dev/null > "$e2e_work/notty.out" \
  2> "$e2e_work/notty.err")
status=$?
[ $status -eq 1 ] || fail "notty: ended with status $status, not 1"
[ -s "$e2e_work/notty.err" ] || fail "notty: no message on standard error"
[ ! -s "$e2e_work/notty.out" ] || fail "notty: wrote to standard output"

echo "PASS: terminal manners in tmux"
