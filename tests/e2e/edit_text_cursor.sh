#!/bin/bash
# The real program in tmux: the text editor's cursor, as the terminal shows
# it, after typing, a word wrap, PgDn, PgUp and Esc, in the one-line long
# description and the look description of a mobile of the demo area.
#
#   bash edit_text_cursor.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

# cursor_at NAME COLUMN ROW: the terminal's cursor shows at the cell.
cursor_at() {
  local state
  state=$(tmux_ display -p -t "$1" '#{cursor_x} #{cursor_y} #{cursor_flag}')
  [ "$state" == "$(($2 - 1)) $(($3 - 1)) 1" ] && return 0
  say "cursor (x y visible, from 0): expected '$(($2 - 1)) $(($3 - 1)) 1'," \
    "found '$state'"
  return 1
}
cursor_hidden() {
  [ "$(tmux_ display -p -t "$1" '#{cursor_flag}')" == "0" ]
}

# The editor shows TEXT on text row ROW and the cursor at COLUMN, ROW2.
editor_shows() {
  local name=$1 row=$2 text=$3 column=$4 cursor_row=$5
  check_text "$row" 1 "$(printf '%-80s' "$text")" &&
    check_colour "$row" 1 80 7 &&
    cursor_at "$name" "$column" "$cursor_row"
}

start_run cur
add_demo_area cur
# A long description of 92 characters: the wrap shows it as two lines,
# "...counting" and "hulls twice.".
long="Tamsin the harbourmaster squints hard at the ledger of arrivals,"
long="$long counting hulls twice."
sed -i "s/^Tamsin the harbourmaster squints at the ledger of arrivals\.\$/$long/" \
  "$e2e_work/cur/world/HARBOUR.ARE"
grep -q "^$long\$" "$e2e_work/cur/world/HARBOUR.ARE" ||
  fail "cur: the demo's long description was not replaced"
first="Tamsin the harbourmaster squints hard at the ledger of arrivals, counting"

wait_for cur "the main menu" main_menu_with_bar 0
keys cur Down Enter
wait_for cur "the list of area files" screen_has "HARBOUR.ARE"
keys cur Enter
wait_for cur "the menu after the load" main_menu_with_bar 1
keys cur Down Enter
wait_for cur "the area edit menu" screen_has "Edit Mobiles"
keys cur Down Enter
wait_for cur "the mobile list" screen_has "#4200: Tamsin the harbourmaster"
keys cur Enter
wait_for cur "the mobile editor" check_text 2 1 "Vnum: 4200"

# One-line field: one text row, the cursor's line always on it.
keys cur 3
wait_for cur "the one-line editor" check_text 8 2 " Editting Long Description..."
wait_for cur "the first line, cursor on its start" editor_shows cur 10 "$first" 1 10
keys cur Down End
wait_for cur "the wrapped second line" editor_shows cur 10 "hulls twice." 13 10
keys cur BSpace BSpace BSpace BSpace BSpace BSpace BSpace
wait_for cur "the second line cut" editor_shows cur 10 "hulls" 6 10
keys cur Up End
wait_for cur "the end of the first line" editor_shows cur 10 "$first" 74 10
keys cur -l " abcde"
wait_for cur "the 79th character" editor_shows cur 10 "$first abcde" 80 10
keys cur -l "f"
wait_for cur "the word wrapped with the cursor" editor_shows cur 10 "abcdef" 7 10
keys cur NPage
wait_for cur "PgDn to the last line" editor_shows cur 10 "hulls" 6 10
keys cur PPage
wait_for cur "PgUp to the first line" editor_shows cur 10 "$first" 6 10
keys cur Escape
wait_for cur "the mobile editor again" check_text 9 1 "$first abcdef"
cursor_hidden cur || fail "cur: the cursor shows after Esc"

# Hundred-line field: eleven text rows, scrolling at row 20.
keys cur 0
wait_for cur "the look editor" check_text 8 2 " Editting Look..."
long_look="A broad, weathered woman with ink on her fingers and salt in her hair.  She"
wait_for cur "the look text, cursor on its start" editor_shows cur 10 "$long_look" 1 10
keys cur Down End
wait_for cur "the end of the second line" editor_shows cur 11 \
  "knows every hull that has tied up here in thirty years." 56 11
keys cur -l " She keeps a second ledger that nobody else has ever been allowed"
second="knows every hull that has tied up here in thirty years. She keeps a second"
third="ledger that nobody else has ever been allowed"
wait_for cur "the typed words wrapped onto row 12" editor_shows cur 12 "$third" 46 12
check_text 11 1 "$(printf '%-80s' "$second")" ||
  fail "cur: the second line does not end at its last blank"
for i in 1 2 3 4 5 6 7 8 9 10; do keys cur Enter; done
keys cur -l "last"
wait_for cur "row 20 after ten new lines" editor_shows cur 20 "last" 5 20
check_text 10 1 "$(printf '%-80s' "$third")" ||
  fail "cur: the view did not scroll by two lines"
keys cur PPage
# Ten line-ups through the empty lines leave the cursor in column 1.
wait_for cur "PgUp ten lines, to row 10" editor_shows cur 10 "$third" 1 10
keys cur PPage
wait_for cur "PgUp to the first line, the view back at the start" \
  editor_shows cur 10 "$long_look" 1 10
keys cur NPage
wait_for cur "PgDn ten lines, to row 20" editor_shows cur 20 "" 1 20
check_text 10 1 "$(printf '%-80s' "$long_look")" ||
  fail "cur: PgDn to row 20 scrolled the view"
keys cur Down
wait_for cur "Down from row 20 scrolls by one line" editor_shows cur 20 "" 1 20
check_text 10 1 "$(printf '%-80s' "$second")" ||
  fail "cur: Down from row 20 did not scroll by one line"
keys cur Escape
wait_for cur "the mobile editor after the look" check_text 19 1 "$second"
cursor_hidden cur || fail "cur: the cursor shows after Esc"

keys cur Escape
wait_for cur "the mobile list again" screen_has "#4200: Tamsin the harbourmaster"
echo "edit_text_cursor: ok"
