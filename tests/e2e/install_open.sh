#!/bin/bash
# The installed program: cmake --install into a temporary prefix, its man
# page without groff warnings and naming that prefix's data folder (also
# when staged under DESTDIR), then `areaforge HARBOUR.ARE` in a fresh copy
# of the demo area with no list files beside it: the defaults are used, so
# the menu shows at once with the area open and its backup written. Last,
# the lines and statuses of files that cannot be used and of wrong usage,
# without a terminal.
#
#   bash install_open.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

build=$(dirname "$e2e_binary")
prefix=$e2e_work/prefix
cmake --install "$build" --prefix "$prefix" > "$e2e_work/install.log" 2>&1 ||
  fail "install: cmake --install failed: $(cat "$e2e_work/install.log")"
installed=$prefix/bin/areaforge
[ -x "$installed" ] || fail "install: no program in $prefix/bin"
for name in ACTIONS AFFECTS APPLIES DOORS DAMTYPES ITYPES LIQTYPES OBJFLAGS \
  RFLAGS SECTORS WEARLOC WEARFLAG SPECFUNS SPELLS; do
  [ -s "$prefix/share/areaforge/$name.LST" ] ||
    fail "install: $name.LST is not in share/areaforge"
done
[ -s "$prefix/share/areaforge/HARBOUR.ARE" ] ||
  fail "install: the demo area is not in share/areaforge"
page=$prefix/share/man/man1/areaforge.1
[ -s "$page" ] || fail "install: no man page"
if command -v groff > /dev/null; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "install: the man page has warnings: $warnings"
else
  echo "NOTE: groff is not installed; the man page was not checked" >&2
fi
# The page names the data folder of the prefix given when installing, also
# when staged under DESTDIR, where the page must not name the stage.
page_names_folder() {
  local page=$1 folder=$2
  grep -qF "$folder" "$page" ||
    fail "install: $page does not name $folder: $(grep -F areaforge/ "$page")"
  if [[ $folder != /usr/local/* ]] &&
    grep -q '/usr/local' "$page"; then
    fail "install: $page names /usr/local: $(grep -F /usr/local "$page")"
  fi
}
page_names_folder "$page" "$prefix/share/areaforge/"
DESTDIR=$e2e_work/stage cmake --install "$build" --prefix /opt/areaforge \
  > "$e2e_work/stage.log" 2>&1 ||
  fail "install: DESTDIR install failed: $(cat "$e2e_work/stage.log")"
staged=$e2e_work/stage/opt/areaforge/share/man/man1/areaforge.1
[ -s "$staged" ] || fail "install: no man page under DESTDIR"
page_names_folder "$staged" "/opt/areaforge/share/areaforge/"
grep -qF "$e2e_work/stage" "$staged" && fail "install: the page names DESTDIR"
version=$("$installed" --version) || fail "install: --version failed"
[ "$version" == "areaforge 1.5" ] || fail "install: --version said '$version'"

# A fresh world without list files; the program is started from another
# folder with the area's path, as `nano FILE` is.
start_shell open
world=$e2e_work/open/world
rm -f "$world"/*.LST
add_demo_area open
mkdir -p "$e2e_work/open/elsewhere"
tmux_ send-keys -t open -l "cd $(printf '%q' "$e2e_work/open/elsewhere") && \
sh -c 'echo \$\$ > \"\$1\"; exec \"\$2\" \"\$3\"' sh \
$(printf '%q' "$e2e_work/open/pid") $(printf '%q' "$installed") \
../world/HARBOUR.ARE"
tmux_ send-keys -t open Enter
# Fourteen missing files would wait 28 seconds; the defaults wait none.
wait_for open "the main menu with the area open" main_menu_with_bar 0
status_row_shows " HARBOUR.ARE  area 42" ||
  { dump_screen; fail "open: the status row does not show the area"; }
[ -s "$world/HARBOUR.TLV" ] || fail "open: the backup copy was not written"
[ -z "$(ls -A "$e2e_work/open/elsewhere")" ] ||
  fail "open: files were written where the program was started"
keys open Up Enter
poll_start
while poll_more && ! screen_has "E2E-PROMPT"; do
  poll_pause
  capture open
done
screen_has "Checking file: ACTIONS.LST  (default)" ||
  { dump_screen; fail "open: the start-up check did not mark the defaults"; }
screen_has "Could not open" && fail "open: a default list was not found"

# Files that cannot be used: one line on standard error, status 1, no
# terminal needed and nothing written.
cd "$e2e_work" || fail "cannot change to $e2e_work"
mkdir -p errors
printf 'not an area\n' > errors/notes.txt
printf '#AREA Broken~\n#MOBILES\n#100\nname~\n#NOPE\n' > errors/broken.are
expect_refusal() {
  local file=$1 line=$2 output status
  output=$("$installed" "$file" < /dev/null 2>&1 > /dev/null)
  status=$?
  [ "$status" == "1" ] || fail "refusal: $file ended with $status, not 1"
  [ "$output" == "$line" ] || fail "refusal: $file said '$output', not '$line'"
}
expect_refusal errors/missing.are "areaforge: errors/missing.are: no such file"
expect_refusal errors "areaforge: errors: not a regular file"
expect_refusal errors/notes.txt \
  "areaforge: errors/notes.txt: not an area file (.are)"
expect_refusal errors/broken.are \
  "errors/broken.are:6: End of File in Text('~' Expected)"
[ "$(ls errors)" == "$(printf 'broken.are\nnotes.txt')" ] ||
  fail "refusal: files were written: $(ls errors)"
# Wrong usage: the reason, then the usage, on standard error; status 2.
expect_wrong_usage() {
  local reason=$1 output status
  shift
  output=$("$installed" "$@" < /dev/null 2>&1 > /dev/null)
  status=$?
  [ "$status" == "2" ] || fail "usage: '$*' ended with $status, not 2"
  [[ "$output" == "areaforge: $reason"$'\n'"Usage: areaforge [FILE]"* ]] ||
    fail "usage: '$*' printed '$output'"
}
expect_wrong_usage "one file at a time" one.are two.are
expect_wrong_usage "unknown option '--bogus'" --bogus
expect_wrong_usage "--version takes no other arguments" --version extra
[ -z "$("$installed" --bogus 2> /dev/null < /dev/null)" ] ||
  fail "usage: wrong usage printed on standard output"
"$installed" --help < /dev/null | grep -q '^Usage: areaforge' ||
  fail "usage: --help printed no usage"
echo "PASS: installed, opened a file from the command line, refusals"
