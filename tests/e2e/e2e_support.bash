# Shared by the end-to-end scripts (sourced, not run): a private tmux
# server, runs of the real program in fresh copies of demo/, screen captures
# and checks on them.
#
#   source e2e_support.bash <path-to-areaforge> <source-dir>
#
# A run is a tmux session of 80 x 25 whose shell script records the tty
# settings, starts the program (its pid in a file), and after it ends
# records the exit status and the tty settings again.

set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 <path-to-areaforge> <source-dir>" >&2
  exit 2
fi
e2e_binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
e2e_source=$2
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Substrings of the captured rows count characters, not bytes.
export LC_ALL=C.UTF-8
unset TMUX

for tool in tmux perl; do
  if ! command -v "$tool" > /dev/null; then
    echo "FAIL: $tool is needed for the end-to-end tests" >&2
    exit 1
  fi
done
if [ ! -x "$e2e_binary" ]; then
  echo "FAIL: no program at $e2e_binary" >&2
  exit 1
fi

e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/areaforge-e2e.XXXXXX")
e2e_server="areaforge-e2e-$$-$RANDOM"
e2e_server_pid=""
e2e_socket=""
e2e_verbose=0

e2e_cleanup() {
  if [ -n "$e2e_server_pid" ]; then
    kill "$e2e_server_pid" 2> /dev/null
  fi
  if [ -n "$e2e_socket" ]; then
    rm -f "$e2e_socket"
  fi
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT
trap 'exit 1' INT TERM HUP

tmux_() { tmux -L "$e2e_server" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The server, with a session that only keeps it alive, low escape-time so
# that Esc reaches the program at once, and 80 x 25 windows.
tmux -L "$e2e_server" -f /dev/null new-session -d -s keeper -x 80 -y 25 \
  'exec sleep 3600' \; set -sg escape-time 10 \; \
  set -g default-size 80x25 \; set -g status off ||
  fail "cannot start a tmux server"
e2e_server_pid=$(tmux_ display -p -t keeper '#{pid}')
e2e_socket=$(tmux_ display -p -t keeper '#{socket_path}')
[ -n "$e2e_server_pid" ] || fail "cannot find the tmux server's pid"

cat > "$e2e_work/run.sh" << 'EOF'
#!/bin/sh
# $1: the run's folder, $2: the program.
results=$1
stty -g > "$results/stty.before"
printf 'E2E-BEFORE\n'
sh -c 'echo $$ > "$1"; exec "$2"' sh "$results/pid" "$2"
status=$?
stty -g > "$results/stty.after"
printf 'E2E-AFTER\n'
echo "$status" > "$results/exit.tmp"
mv "$results/exit.tmp" "$results/exit"
exec sleep 3600
EOF

# start_run NAME [VAR=VALUE...]: starts the program in session NAME, in a
# fresh copy of demo/, under TERM=tmux-256color and LANG=C.UTF-8 unless
# the extra variables say otherwise.
start_run() {
  local name=$1
  shift
  local dir=$e2e_work/$name
  mkdir -p "$dir/world" || fail "cannot make $dir"
  cp "$e2e_source"/demo/*.LST "$dir/world/" || fail "cannot copy demo/"
  local lists=("$dir"/world/*.LST)
  [ ${#lists[@]} -eq 14 ] || fail "demo/ has ${#lists[@]} list files, not 14"
  local command
  command=$(printf '%q ' env -u LC_ALL -u ESCDELAY TERM=tmux-256color \
    LANG=C.UTF-8 "$@" sh "$e2e_work/run.sh" "$dir" "$e2e_binary")
  tmux_ new-session -d -s "$name" -x 80 -y 25 -c "$dir/world" "$command" ||
    fail "cannot start session $name"
}

# start_shell NAME: an interactive bash with job control in session NAME,
# in a fresh copy of demo/; its prompt is "E2E-PROMPT$ ".
# run_in_shell NAME starts the program there (its pid in the run's folder).
start_shell() {
  local name=$1
  local dir=$e2e_work/$name
  mkdir -p "$dir/world" || fail "cannot make $dir"
  cp "$e2e_source"/demo/*.LST "$dir/world/" || fail "cannot copy demo/"
  local command
  command=$(printf '%q ' env -u LC_ALL -u ESCDELAY TERM=tmux-256color \
    LANG=C.UTF-8 'PS1=E2E-PROMPT$ ' bash --norc --noprofile -i)
  tmux_ new-session -d -s "$name" -x 80 -y 25 -c "$dir/world" "$command" ||
    fail "cannot start session $name"
}
run_in_shell() {
  local name=$1
  tmux_ send-keys -t "$name" -l "sh -c 'echo \$\$ > \"\$1\"; exec \"\$2\"' sh \
$(printf '%q' "$e2e_work/$name/pid") $(printf '%q' "$e2e_binary")"
  tmux_ send-keys -t "$name" Enter
}

# Polls for up to five seconds; the tests never sleep a fixed time.
poll_seconds=5
poll_pause() { sleep 0.05; }
# now_ms: milliseconds since the epoch, in $now.
now_ms() {
  if [ -n "${EPOCHREALTIME:-}" ]; then
    local t=${EPOCHREALTIME/[.,]/}
    now=$((t / 1000))
  else
    now=$(date +%s%3N)
  fi
}
# poll_start, then `while poll_more; do ...; done` until the deadline.
poll_start() {
  now_ms
  poll_deadline=$((now + poll_seconds * 1000))
}
poll_more() {
  now_ms
  [ "$now" -lt "$poll_deadline" ]
}

# read_when_written FILE: prints the file once it has content; false when
# it stays empty until the deadline.
read_when_written() {
  poll_start
  while poll_more; do
    if [ -s "$1" ]; then
      cat "$1"
      return 0
    fi
    poll_pause
  done
  return 1
}

program_pid() {
  read_when_written "$e2e_work/$1/pid" || fail "$1: the program did not start"
}

# wait_exit NAME: the program's exit status, once the run has recorded it.
wait_exit() {
  read_when_written "$e2e_work/$1/exit" && return 0
  capture "$1"
  dump_screen
  fail "$1: the program did not end"
}

# capture NAME: reads the screen into screen_text[1..25], screen_fg and
# screen_bg (a colour digit per cell, see screen_cells.pl).
screen_text=()
screen_fg=()
screen_bg=()
capture() {
  local rows row=0 text fg bg
  rows=$(tmux_ capture-pane -p -e -N -t "$1" | perl "$e2e_here/screen_cells.pl")
  screen_text=("")
  screen_fg=("")
  screen_bg=("")
  while IFS=$'\t' read -r text fg bg; do
    row=$((row + 1))
    screen_text[row]=$text
    screen_fg[row]=$fg
    screen_bg[row]=$bg
  done <<< "$rows"
}

dump_screen() {
  local row
  echo "--- screen (characters | foreground colours):" >&2
  for ((row = 1; row <= 25; row++)); do
    printf '%2d %s | %s\n' "$row" "${screen_text[row]}" "${screen_fg[row]}" >&2
  done
}

say() { if [ "$e2e_verbose" -eq 1 ]; then echo "  $*" >&2; fi; }

# check_text ROW COLUMN TEXT: the characters from the column on.
check_text() {
  local actual=${screen_text[$1]:$(($2 - 1)):${#3}}
  [ "$actual" == "$3" ] && return 0
  say "row $1 column $2: expected '$3', found '$actual'"
  return 1
}

# check_colour ROW FIRST LAST COLOUR: every cell of the columns has the
# foreground colour (hex digit).
check_colour() {
  local count=$(($3 - $2 + 1))
  local actual=${screen_fg[$1]:$(($2 - 1)):count}
  local expected
  expected=$(printf "%${count}s" '' | tr ' ' "$4")
  [ "$actual" == "$expected" ] && return 0
  say "row $1 columns $2-$3: expected colour $4, found '$actual'"
  return 1
}

# check_background COLOUR: every cell of the 80 x 25 has the background.
check_background() {
  local row expected
  expected=$(printf '%80s' '' | tr ' ' "$1")
  for ((row = 1; row <= 25; row++)); do
    if [ "${screen_bg[row]:0:80}" != "$expected" ]; then
      say "row $row: expected background $1, found '${screen_bg[row]:0:80}'"
      return 1
    fi
  done
}

# check_blank ROW FIRST LAST: blanks in light grey.
check_blank() {
  local count=$(($3 - $2 + 1))
  check_text "$1" "$2" "$(printf "%${count}s" '')" &&
    check_colour "$1" "$2" "$3" 7
}

# check_frame LEFT TOP RIGHT BOTTOM COLOUR: a frame in the colour, drawn
# with double lines, or with single ones when frame_style is "lines" (a
# terminal's own line drawing may have only those).
frame_style=double
check_frame() {
  if [ "$frame_style" == "lines" ]; then
    local verbose=$e2e_verbose
    e2e_verbose=0
    frame_in "$@" ═ ║ ╔ ╗ ╚ ╝ && { e2e_verbose=$verbose; return 0; }
    e2e_verbose=$verbose
    frame_in "$@" ─ │ ┌ ┐ └ ┘
    return
  fi
  frame_in "$@" ═ ║ ╔ ╗ ╚ ╝
}
frame_in() {
  local left=$1 top=$2 right=$3 bottom=$4 colour=$5
  local across=$6 down=$7 top_left=$8 top_right=$9 bottom_left=${10}
  local bottom_right=${11} row ok=0 line
  line=$(printf "%$((right - left - 1))s" '' | sed "s/ /$across/g")
  check_text "$top" "$left" "$top_left$line$top_right" || ok=1
  check_text "$bottom" "$left" "$bottom_left$line$bottom_right" || ok=1
  check_colour "$top" "$left" "$right" "$colour" || ok=1
  check_colour "$bottom" "$left" "$right" "$colour" || ok=1
  for ((row = top + 1; row < bottom; row++)); do
    check_text "$row" "$left" "$down" || ok=1
    check_text "$row" "$right" "$down" || ok=1
    check_colour "$row" "$left" "$left" "$colour" || ok=1
    check_colour "$row" "$right" "$right" "$colour" || ok=1
  done
  return $ok
}

# wait_for NAME DESCRIPTION CHECK [ARGS...]: captures until the check
# passes; on time-out shows why it fails and the screen, and fails.
wait_for() {
  local name=$1 description=$2
  shift 2
  poll_start
  while poll_more; do
    capture "$name"
    if "$@"; then
      return 0
    fi
    poll_pause
  done
  echo "$name: timed out waiting for $description" >&2
  e2e_verbose=1
  "$@"
  e2e_verbose=0
  dump_screen
  fail "$name: $description"
}

# pane_state NAME: "alternate-screen cursor-visible keypad" flags, 0 or 1.
pane_state() {
  tmux_ display -p -t "$1" '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}'
}

# check_restored NAME: after the program ended, the normal screen is back
# with what was on it before, the cursor shows and the tty settings are
# those from before the start.
check_restored() {
  local name=$1 dir=$e2e_work/$1 ok=0
  local state
  state=$(pane_state "$name")
  [ "$state" == "0 1 0" ] || {
    echo "$name: pane state (alternate cursor keypad) is '$state'" >&2
    ok=1
  }
  if ! cmp -s "$dir/stty.before" "$dir/stty.after"; then
    echo "$name: tty settings differ after the run:" >&2
    echo "  before: $(cat "$dir/stty.before")" >&2
    echo "  after:  $(cat "$dir/stty.after" 2> /dev/null)" >&2
    ok=1
  fi
  capture "$name"
  local all
  all=$(printf '%s\n' "${screen_text[@]}")
  if ! grep -q '^E2E-BEFORE' <<< "$all" || ! grep -q '^E2E-AFTER' <<< "$all"; then
    echo "$name: the normal screen did not come back" >&2
    ok=1
  fi
  if grep -q 'Create a New Area' <<< "$all"; then
    echo "$name: the menu is still on the screen" >&2
    ok=1
  fi
  if [ $ok -ne 0 ]; then
    dump_screen
    fail "$name: terminal not restored"
  fi
}

keys() {
  local name=$1
  shift
  tmux_ send-keys -t "$name" "$@"
}

# type_line NAME TEXT: types a line of text and Enter.
type_line() {
  tmux_ send-keys -t "$1" -l "$2"
  tmux_ send-keys -t "$1" Enter
}

# screen_has TEXT: some row of the captured screen holds the text.
screen_has() {
  local row
  for ((row = 1; row <= 25; row++)); do
    [[ "${screen_text[row]}" == *"$1"* ]] && return 0
  done
  say "no row holds '$1'"
  return 1
}

# add_demo_area NAME: puts the demo area file into the run's folder.
add_demo_area() {
  cp "$e2e_source/demo/HARBOUR.ARE" "$e2e_work/$1/world/" ||
    fail "$1: cannot copy the demo area"
}

# load_demo_area NAME: the demo area put into the run's folder and loaded
# from the main menu, which then shows again with the bar on Load.
load_demo_area() {
  add_demo_area "$1"
  wait_for "$1" "the main menu" main_menu_with_bar 0
  keys "$1" Down Enter
  wait_for "$1" "the list of area files" screen_has "HARBOUR.ARE"
  keys "$1" Enter
  wait_for "$1" "the main menu after the load" main_menu_with_bar 1
}

# The main menu of the program, with the bar on entry BAR (0 to 7).
main_menu_entries=("Create a New Area" "Load an Area" "Edit Current Area"
  "Save Area" "Walk-Through Mode" "Credits" "Check World" "Exit")
main_menu_with_bar() {
  local bar=$1 ok=0 entry row colour
  check_frame 30 8 50 19 3 || ok=1
  check_blank 9 31 49 || ok=1
  check_blank 18 31 49 || ok=1
  for ((entry = 0; entry < 8; entry++)); do
    row=$((10 + entry))
    check_text $row 31 "$(printf ' %-18s' "${main_menu_entries[entry]}")" ||
      ok=1
    colour=7
    [ $entry -eq "$bar" ] && colour=f
    check_colour $row 31 49 $colour || ok=1
  done
  for ((row = 1; row <= 24; row++)); do
    if [ $row -ge 8 ] && [ $row -le 19 ]; then
      check_blank $row 1 29 || ok=1
      check_blank $row 51 80 || ok=1
    else
      check_blank $row 1 80 || ok=1
    fi
  done
  # Row 25 is the status row, light grey but for the check's error and
  # warning counts (status_row_shows checks its text).
  [[ "${screen_fg[25]:0:80}" =~ ^[7ce]{80}$ ]] || ok=1
  # Content is never drawn in the terminal's default colours.
  check_background 0 || ok=1
  return $ok
}

# status_row_shows TEXT: the main menu's bottom row holds exactly the text.
status_row_shows() {
  check_text 25 1 "$(printf '%-80s' "$1")"
}

# The credits screen over the menu.
credits_shown() {
  local ok=0
  check_frame 7 3 73 22 4 || ok=1
  check_text 5 33 "TOLVAN'S AREAFORGE" || ok=1
  check_colour 5 33 50 b || ok=1
  check_text 6 32 "For Merc2.x Areas" || ok=1
  check_colour 6 32 48 3 || ok=1
  check_text 7 35 "Version 1.5" || ok=1
  check_colour 7 35 45 3 || ok=1
  return $ok
}

milliseconds() {
  now_ms
  echo "$now"
}

# write_base_area FILE: an area of what the Merc 2.1 code itself looks up,
# for worlds of area.lst that must check clean: the greeting, the objects
# it makes (money, corpses, severed limbs, spell objects, the school's
# equipment) and its rooms (limbo, the altar, the school).
write_base_area() {
  {
    printf '#AREA {1 5} Base~\n\n#HELPS\n0 greeting~\nWelcome.\n~\n0 $~\n\n'
    printf '#MOBILES\n#0\n\n#OBJECTS\n'
    for vnum in 2 3 10 11 12 13 14 15 16 20 21 22 3700 3701 3702 3703 3704 \
      3716; do
      printf '#%s\nthing~\na thing~\nA thing lies here.~\n~\n' "$vnum"
      printf '13 0 1\n0 0 0 0\n1 0 0\n'
    done
    printf '#0\n\n#ROOMS\n'
    for vnum in 2 3054 3700; do
      printf '#%s\nA Base Room~\nA room the server needs.\n~\n0 0 0\nS\n' "$vnum"
    done
    printf '#0\n\n#RESETS\nS\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n'
  } > "$1"
}

# make_fixture_world NAME: the run's folder holds the test world of
# tests/area/world (city, harbour, forest; their bytes kept as
# $e2e_work/FILE.before) and a base area of what the server's own code
# needs, so that the world checks clean; sets $world.
make_fixture_world() {
  world=$e2e_work/$1/world
  mkdir -p "$world" || fail "cannot make $world"
  local file
  for file in city harbour forest; do
    cp "$e2e_source/tests/area/world/$file.are" "$world/" ||
      fail "cannot copy the fixture world"
    cp "$world/$file.are" "$e2e_work/$file.before"
  done
  write_base_area "$world/base.are"
  printf 'base.are\ncity.are\nharbour.are\nforest.are\n$\n' > "$world/area.lst"
}

# load_fixture_harbour NAME: from the main menu of a fixture world, loads
# harbour.are; the main menu shows again with the bar on Load.
load_fixture_harbour() {
  wait_for "$1" "the main menu" main_menu_with_bar 0
  keys "$1" Down Enter
  wait_for "$1" "the list of area files" screen_has "harbour.are"
  keys "$1" Down Down Down Enter # base, city, forest, harbour
  wait_for "$1" "the main menu after the load" main_menu_with_bar 1
  wait_for "$1" "the harbour's status row" status_row_shows " harbour.are  area 42"
}
