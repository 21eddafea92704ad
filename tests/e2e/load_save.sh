#!/bin/bash
# The real program in tmux: load the demo area, save it, exit. The saved
# file must equal the backup copy that the load wrote, the original file
# must have been rewritten, and nothing may be left beside it.
#
#   bash load_save.sh <path-to-areaforge> <source-dir>

set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 <path-to-areaforge> <source-dir>" >&2
  exit 2
fi
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source_dir=$2
unset TMUX

fail() {
  echo "FAIL: load_save: $*" >&2
  exit 1
}

command -v tmux > /dev/null || fail "tmux is needed"
[ -x "$binary" ] || fail "no program at $binary"
[ -f "$source_dir/demo/HARBOUR.ARE" ] || fail "no demo/HARBOUR.ARE"

work=$(mktemp -d "${TMPDIR:-/tmp}/areaforge-load-save.XXXXXX")
server="areaforge-load-save-$$-$RANDOM"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2> /dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

world=$work/world
mkdir "$world" || fail "cannot make $world"
cp "$source_dir"/demo/*.LST "$source_dir/demo/HARBOUR.ARE" "$world/" ||
  fail "cannot copy demo/"

cat > "$work/run.sh" << 'EOF'
#!/bin/sh
# $1: the results folder, $2: the program.
"$2"
echo "$?" > "$1/exit.tmp"
mv "$1/exit.tmp" "$1/exit"
exec sleep 3600
EOF

tmux -L "$server" -f /dev/null new-session -d -s run -x 80 -y 25 \
  -c "$world" "env -u LC_ALL TERM=tmux-256color LANG=C.UTF-8 \
sh '$work/run.sh' '$work' '$binary'" \; set -sg escape-time 10 \; \
  set -g status off || fail "cannot start tmux"
server_pid=$(tmux -L "$server" display -p -t run '#{pid}')
[ -n "$server_pid" ] || fail "cannot find the tmux server's pid"

screen() { tmux -L "$server" capture-pane -p -t run; }
keys() { tmux -L "$server" send-keys -t run "$@"; }

# Polls for up to ten seconds; never a fixed sleep.
wait_until() {
  local description=$1
  shift
  local try
  for ((try = 0; try < 200; try++)); do
    if "$@"; then
      return 0
    fi
    sleep 0.05
  done
  echo "--- screen:" >&2
  screen >&2
  fail "timed out waiting for $description"
}
shows() { screen | grep -qF -- "$1"; }
shows_both() { shows "$1" && shows "$2"; }
has_file() { [ -s "$1" ]; }

wait_until "the main menu" shows "Create a New Area"
keys Down Enter
wait_until "the list of area files" \
  shows_both "Choose Area File to Load" "HARBOUR.ARE"
keys Enter
wait_until "the backup copy" has_file "$world/HARBOUR.TLV"
wait_until "the main menu after the load" shows "Create a New Area"
shows "Not Saved" && fail "the backup was not written"

# The bar stands on "Load an Area": two down to "Save Area".
keys Down Down Enter
# Then "Exit": a successful save cleared the unsaved flag, so it asks
# nothing and the program ends.
keys Down Down Down Enter
wait_until "the program to end" has_file "$work/exit"
status=$(cat "$work/exit")
[ "$status" == "0" ] || fail "Exit ended with status $status, not 0"

cmp -s "$world/HARBOUR.ARE" "$world/HARBOUR.TLV" ||
  fail "the saved file differs from the backup copy"
cmp -s "$world/HARBOUR.ARE" "$source_dir/demo/HARBOUR.ARE" &&
  fail "the area file was not rewritten by the save"
grep -q '^#AREA { 5 20} AreaForge Saltmere Harbour~$' "$world/HARBOUR.ARE" ||
  fail "the saved file lost its area header"
grep -q '^4201  19 0 0 0 0  110 90  5 14' "$world/HARBOUR.ARE" ||
  fail "the saved file lost a shop line"
leftovers=$(ls -A "$world" | grep -v '\.LST$' | grep -vx 'HARBOUR.ARE' |
  grep -vx 'HARBOUR.TLV')
[ -z "$leftovers" ] || fail "files left beside the area: $leftovers"
echo "load_save: ok"
