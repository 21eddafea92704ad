#!/bin/bash
# The real program in tmux: the main menu's cells and colours, the bar
# moving and wrapping, Credits opening and closing, Esc to Exit, Exit with
# status 0 and the terminal restored; control keys that do not stop it and
# SIGTERM that does, with the terminal restored.
#
#   bash main_menu.sh <path-to-areaforge> <source-dir> <path-to-screen_dump>

source "$(dirname "$0")/e2e_support.bash" "$@"

# --- The menu, the bar, Credits, Esc and Exit.
start_run menu
wait_for menu "the main menu with the bar on the first entry" \
  main_menu_with_bar 0
state=$(pane_state menu)
[ "${state%% *}" == "1" ] || fail "menu: the program is not on the alternate screen"
[ "$(echo "$state" | cut -d' ' -f2)" == "0" ] || fail "menu: the cursor shows"

# The terminal shows, cell for cell, what the headless backend holds.
[ $# -ge 3 ] || fail "menu: no screen_dump given"
row=0
while IFS=$'\t' read -r text fg; do
  row=$((row + 1))
  [ "${screen_text[row]:0:80}" == "$text" ] ||
    fail "menu: row $row shows '${screen_text[row]:0:80}', headless '$text'"
  [ "${screen_fg[row]:0:80}" == "$fg" ] ||
    fail "menu: row $row colours '${screen_fg[row]:0:80}', headless '$fg'"
done < <("$3")
[ $row -eq 25 ] || fail "menu: the headless dump had $row rows"

keys menu Down
wait_for menu "Down to move the bar to the second entry" main_menu_with_bar 1
keys menu Up
wait_for menu "Up to move the bar back to the first entry" main_menu_with_bar 0
keys menu Up
wait_for menu "Up on the first entry to wrap to Exit" main_menu_with_bar 7
keys menu Down
wait_for menu "Down on Exit to wrap to the first entry" main_menu_with_bar 0
keys menu Up Up Up
wait_for menu "three Ups to reach Credits" main_menu_with_bar 5

keys menu Enter
wait_for menu "the credits screen" credits_shown
keys menu x
wait_for menu "the menu again with the bar on Credits after a key" \
  main_menu_with_bar 5
keys menu Enter
wait_for menu "the credits screen again" credits_shown
keys menu Escape
wait_for menu "Esc to close the credits" main_menu_with_bar 5

# Esc moves the bar to Exit (how fast: esc_delay.sh).
keys menu Escape
wait_for menu "Esc to move the bar to Exit" main_menu_with_bar 7

keys menu Enter
status=$(wait_exit menu) || exit 1
[ "$status" == "0" ] || fail "menu: Exit ended with status $status, not 0"
check_restored menu

# --- Control keys are keys; SIGTERM ends the program cleanly.
start_run signal
wait_for signal "the main menu" main_menu_with_bar 0
pid=$(program_pid signal) || exit 1
keys signal C-c C-z C-\\
keys signal Down
wait_for signal "the bar to move after Ctrl-C, Ctrl-Z and Ctrl-\\" \
  main_menu_with_bar 1
kill -0 "$pid" 2> /dev/null || fail "signal: the program ended on a control key"
[ ! -e "$e2e_work/signal/exit" ] || fail "signal: the program ended on a control key"

kill -TERM "$pid"
status=$(wait_exit signal) || exit 1
[ "$status" == "143" ] || fail "signal: SIGTERM ended with status $status, not 143"
check_restored signal

echo "PASS: main menu in tmux"
