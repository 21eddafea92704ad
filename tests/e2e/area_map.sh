#!/bin/bash
# The map of an area: `areaforge --map` as a builder runs it, without a
# terminal (the demo's picture well-formed, rendered, and the one the
# README shows; the small world's rooms beside the exits into other files;
# titles that need escaping; the map of a whole world, and the one the
# README shows; the exit statuses), then `map` in the walk-through of the
# real program in tmux.
#
#   bash area_map.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

command -v python3 > /dev/null || fail "python3 is needed to parse the SVG"

# svg_facts FILE: parses the picture as XML and prints its size and the
# tooltips of its rooms, one a line; fails when it is not well-formed.
svg_facts() {
  python3 - "$1" << 'EOF'
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
ns = "{http://www.w3.org/2000/svg}"
assert root.tag == ns + "svg", root.tag
print(root.get("width"), root.get("height"))
for group in root.iter(ns + "g"):
    title = group.find(ns + "title")
    if title is not None:
        print(title.text)
EOF
}

demo=$e2e_work/demo
mkdir -p "$demo" || fail "cannot make $demo"
cp "$e2e_source"/demo/* "$demo"/ || fail "cannot copy demo/"
cd "$demo" || fail "cannot change to $demo"

"$e2e_binary" --map HARBOUR.ARE -o demo.svg < /dev/null 2> "$e2e_work/err"
status=$?
[ "$status" == 0 ] || fail "demo: ended with $status: $(cat "$e2e_work/err")"
[ -s "$e2e_work/err" ] && fail "demo: said on stderr: $(cat "$e2e_work/err")"
facts=$(svg_facts demo.svg) || fail "demo: the picture is not well-formed XML"
rooms=$(tail -n +2 <<< "$facts" | grep -c '^#42[0-9][0-9] ')
[ "$rooms" == 13 ] || fail "demo: $rooms rooms in the picture, not 13"
grep -qx '#4209 The Back Room' <<< "$facts" || fail "demo: no back room"
read -r width height <<< "$(head -1 <<< "$facts")"
[ "$width" -gt 400 ] && [ "$height" -gt 400 ] ||
  fail "demo: a picture of $width x $height"
[ -e HARBOUR.TLV ] && fail "demo: --map wrote a backup copy"

# Standard output gets the same bytes; the README shows this picture.
"$e2e_binary" --map HARBOUR.ARE > stdout.svg < /dev/null ||
  fail "demo: --map to standard output failed"
cmp -s demo.svg stdout.svg || fail "demo: standard output differs from -o"
cmp -s demo.svg "$e2e_source/doc/demo-map.svg" ||
  fail "doc/demo-map.svg is not the demo's picture; make it again with" \
    "areaforge --map demo/HARBOUR.ARE -o doc/demo-map.svg"

if command -v rsvg-convert > /dev/null; then
  rsvg-convert demo.svg -o demo.png 2> "$e2e_work/err" ||
    fail "demo: rsvg-convert failed: $(cat "$e2e_work/err")"
  [ -s "$e2e_work/err" ] &&
    fail "demo: rsvg-convert said: $(cat "$e2e_work/err")"
  size=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
print(*struct.unpack(">II", data[16:24]))' demo.png) ||
    fail "demo: rsvg-convert wrote no PNG"
  [ "$size" == "$width $height" ] ||
    fail "demo: the PNG is $size, the picture $width $height"
else
  echo "SKIP: rsvg-convert is not installed (apt-get install librsvg2-bin);" \
    "the picture was not rendered" >&2
fi

# The small world: the harbour's exits lead into the city and the forest
# names the harbour's pier. A title with every character XML escapes.
world=$e2e_work/world
mkdir -p "$world" || fail "cannot make $world"
cp "$e2e_source"/tests/area/world/* "$world"/ ||
  fail "cannot copy the fixture world"
sed -i 's/^The Pier~$/A <Fish> \& "Chips" '\''Stall'\''~/' "$world/harbour.are"
cd "$e2e_work" || fail "cannot change to $e2e_work"
"$e2e_binary" --map world/harbour.are -o world.svg < /dev/null ||
  fail "world: --map failed"
[ -e world/world.svg ] && fail "world: the picture went beside the area file"
facts=$(svg_facts world.svg) || fail "world: the picture is not well-formed"
grep -qxF "#4201 A <Fish> & \"Chips\" 'Stall'" <<< "$facts" ||
  fail "world: the escaped title does not read back: $facts"
grep -qx '#3001 The Temple Of Mota (city.are)' <<< "$facts" ||
  fail "world: the city's temple does not stand beside the quay"
grep -q '>city.are</text>' world.svg ||
  fail "world: the temple's box does not name its file"
if command -v rsvg-convert > /dev/null; then
  rsvg-convert world.svg -o world.png || fail "world: rsvg-convert failed"
fi

# The map of a whole world, by its folder and by its area.lst: a box for
# each file with rooms, the lines with their counts, the island that no
# exit reaches in red, the file of helps named below.
lands=$e2e_work/lands
mkdir -p "$lands" || fail "cannot make $lands"
cp "$e2e_source"/tests/area/world_map/* "$lands"/ ||
  fail "cannot copy the world map fixture"
"$e2e_binary" --map lands -o lands.svg < /dev/null 2> "$e2e_work/err" ||
  fail "lands: --map failed: $(cat "$e2e_work/err")"
(cd "$lands" && "$e2e_binary" --map area.lst) < /dev/null > lands2.svg ||
  fail "lands: --map area.lst failed"
sed 's|World of area.lst|World of lands/area.lst|' lands2.svg |
  cmp -s - lands.svg || fail "lands: the folder and its area.lst differ"
python3 - lands.svg << 'EOF' || fail "lands: the picture says otherwise"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
ns = "{http://www.w3.org/2000/svg}"
boxes, lines = {}, {}
for group in root.iter(ns + "g"):
    title = group.find(ns + "title").text
    rect = group.find(ns + "rect")
    if " and " in title:
        lines[title.split(":")[0]] = [t.text for t in group.iter(ns + "text")]
    else:
        boxes[title.split(":")[0]] = rect.get("class")
assert boxes == {"town.are": "area", "fields.are": "area",
                 "woods.are": "area", "island.are": "area unreached"}, boxes
assert lines == {"town.are and fields.are": ["3 (1 one-way)"],
                 "town.are and woods.are": ["2"]}, lines
notes = [t.text for t in root.iter(ns + "text") if t.get("class") == "note"]
assert notes == ["also read: helps.are",
                 "not read: gone.are (does not exist)"], notes
EOF
if command -v rsvg-convert > /dev/null; then
  rsvg-convert lands.svg -o lands.png 2> "$e2e_work/err" ||
    fail "lands: rsvg-convert failed: $(cat "$e2e_work/err")"
fi
# The README's world: the corpus with the test world.
if [ -d "$e2e_source/../shared/corpus" ]; then
  bash "$e2e_source/scripts/corpus-world.sh" "$e2e_binary" corpus.svg ||
    fail "corpus: scripts/corpus-world.sh failed"
  cmp -s corpus.svg "$e2e_source/doc/corpus-world.svg" ||
    fail "doc/corpus-world.svg is not the corpus world's picture; make it" \
      "again with bash scripts/corpus-world.sh build/areaforge"
else
  echo "SKIP: no corpus next to the project; doc/corpus-world.svg was not" \
    "checked" >&2
fi

# Exit statuses.
"$e2e_binary" --map world/none.are -o none.svg < /dev/null 2> /dev/null
[ $? == 1 ] || fail "status: a missing file did not end with 1"
[ -e none.svg ] && fail "status: a missing file left a picture"
"$e2e_binary" --map world/harbour.are -o nowhere/x.svg < /dev/null \
  2> "$e2e_work/err"
[ $? == 1 ] || fail "status: an output that cannot be written did not end with 1"
grep -q '^areaforge: nowhere/x.svg: ' "$e2e_work/err" ||
  fail "status: said '$(cat "$e2e_work/err")'"
"$e2e_binary" --map demo -o none.svg < /dev/null 2> "$e2e_work/err"
[ $? == 1 ] || fail "status: a folder without area.lst did not end with 1"
grep -qx 'areaforge: demo: no area.lst in it' "$e2e_work/err" ||
  fail "status: said '$(cat "$e2e_work/err")' of a folder without area.lst"
for usage in "--map" "--map a.are b.are" "-o x.svg a.are"; do
  # shellcheck disable=SC2086
  "$e2e_binary" $usage < /dev/null > /dev/null 2>&1
  [ $? == 2 ] || fail "status: '$usage' did not end with 2"
done

# `map` in the walk-through, one step north of the gate: the quay in the
# middle, the office's door north, the ropewalk's trapdoor down west.
start_run walk
load_demo_area walk
keys walk Down Down Down Enter
wait_for walk "the first room" screen_has "[4200] The Harbour Gate"
type_line walk "north"
type_line walk "map"
wait_for walk "the map of the quay" check_text 13 24 \
  "[   ]──[  ↓]──[ @ ]──[   ]──[   ]"
e2e_verbose=1
check_text 11 38 "[↑  ]" || fail "walk: no office above the quay"
check_text 12 40 "╫" || fail "walk: no door on the way north"
check_colour 12 40 40 6 || fail "walk: the door is not brown"
check_colour 13 40 40 e || fail "walk: the @ is not yellow"
check_text 25 1 "<1000hp 1000ma 1000mv > " || fail "walk: no prompt below"
e2e_verbose=0
type_line walk "quit"
wait_for walk "the main menu after quit" main_menu_with_bar 4
# The map changed nothing: Exit asks nothing.
keys walk Escape Enter
status=$(wait_exit walk)
[ "$status" == "0" ] || fail "walk: Exit ended with status $status"
check_restored walk
echo "area_map: ok"
