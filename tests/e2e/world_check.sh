#!/bin/bash
# `areaforge --check` as a builder runs it, without a terminal: the
# fixture world in its folder (area.lst order, the default list files found
# from the program's place), its statuses, nothing written, its errors
# alone (--quiet) and as JSON Lines; the shared corpus as one world when it
# is there; wrong usage.
#
#   bash world_check.sh <path-to-areaforge> <source-dir>

source "$(dirname "$0")/e2e_support.bash" "$@"

world=$e2e_work/world
mkdir -p "$world"
cp "$e2e_source"/tests/area/check_world/* "$world"/ ||
  fail "cannot copy the fixture world"
cd "$world" || fail "cannot change to $world"
before=$(ls -lA --time-style=full-iso)

"$e2e_binary" --check < /dev/null > "$e2e_work/out" 2> "$e2e_work/err"
status=$?
[ "$status" == 1 ] || fail "world: ended with $status, not 1"
[ -s "$e2e_work/err" ] && fail "world: said on stderr: $(cat "$e2e_work/err")"
# The first error is the one the server stops at.
[ "$(head -1 "$e2e_work/out")" == \
  "early.are:1: error: #ROOMS comes before any #AREA of the world" ] ||
  fail "world: first line '$(head -1 "$e2e_work/out")'"
[ "$(tail -1 "$e2e_work/out")" == "37 errors, 15 warnings in 7 files." ] ||
  fail "world: count line '$(tail -1 "$e2e_work/out")'"
[ "$(wc -l < "$e2e_work/out")" == 53 ] ||
  fail "world: $(wc -l < "$e2e_work/out") lines, not 53"
# Every error comes before every warning.
kinds=$(sed -n 's/^[^ ]*: \(error\|warning\): .*/\1/p' "$e2e_work/out" | uniq |
  tr '\n' ' ')
[ "$kinds" == "error warning " ] || fail "world: errors and warnings mixed"
# The warnings come by the files' order in area.lst, then by line.
order=$(sed -n 's/^\([^:]*\)[:0-9]*: warning: .*/\1/p' "$e2e_work/out" | uniq |
  tr '\n' ' ')
[ "$order" == "errors.are warnings.are extra.are " ] ||
  fail "world: warnings of the files in the order '$order'"
[ "$(ls -lA --time-style=full-iso)" == "$before" ] ||
  fail "world: the folder changed"

# --quiet: the error lines alone, the same status.
"$e2e_binary" --check --quiet < /dev/null > "$e2e_work/quiet" 2>&1
status=$?
[ "$status" == 1 ] || fail "quiet: ended with $status, not 1"
grep ': error: ' "$e2e_work/out" | cmp -s - "$e2e_work/quiet" ||
  fail "quiet: not the error lines alone: $(cat "$e2e_work/quiet")"

# --format=json: one object a finding, as a JSON reader reads them; the
# count line on standard error.
"$e2e_binary" --check --format=json < /dev/null > "$e2e_work/json" \
  2> "$e2e_work/json.err"
status=$?
[ "$status" == 1 ] || fail "json: ended with $status, not 1"
[ "$(cat "$e2e_work/json.err")" == "37 errors, 15 warnings in 7 files." ] ||
  fail "json: standard error held '$(cat "$e2e_work/json.err")'"
if command -v python3 > /dev/null; then
  python3 - "$e2e_work/json" "$e2e_work/out" << 'EOF_PY' || fail "json: see above"
import json, sys
objects = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
texts = open(sys.argv[2]).read().splitlines()[:-1]
assert len(objects) == len(texts) == 52, (len(objects), len(texts))
for found, text in zip(objects, texts):
    assert list(found) == ["file", "line", "record", "vnum", "severity",
                           "message"], found
    where = found["file"] + ("" if found["line"] is None
                             else ":" + str(found["line"]))
    assert text == "%s: %s: %s" % (where, found["severity"],
                                   found["message"]), (text, found)
first = objects[1] # mobile 100 defined twice
assert (first["record"], first["vnum"]) == ("mobile", 100), first
EOF_PY
else
  echo "NOTE: no python3; the JSON lines were not parsed" >&2
fi

output=$("$e2e_binary" --check clean.are < /dev/null 2>&1)
status=$?
[ "$status" == 0 ] || fail "clean: ended with $status, not 0"
[ "$output" == "0 errors, 0 warnings in 1 file." ] ||
  fail "clean: said '$output'"

corpus=$e2e_source/../shared/corpus
if [ -d "$corpus" ]; then
  output=$("$e2e_binary" --check "$corpus"/limbo.are "$corpus"/school.are \
    "$corpus"/smurf.are < /dev/null 2> "$e2e_work/err")
  status=$?
  [ "$status" == 1 ] || fail "corpus: ended with $status, not 1"
  errors=$(grep -c ': error: ' <<< "$output")
  [ "$errors" == 5 ] || fail "corpus: $errors errors, not 5: $output"
  grep ': error: ' <<< "$output" |
    grep -vq 'room 3001\|room 3040\|object 3138\|object 3031' &&
    fail "corpus: an error that is not a reference into midgaard: $output"
else
  echo "NOTE: no shared corpus next to the project; it was not checked" >&2
fi

"$e2e_binary" --check --bogus < /dev/null > /dev/null 2>&1
[ $? == 2 ] || fail "usage: --check --bogus did not end with status 2"
echo "PASS: checked the fixture world, a clean file and the corpus"
