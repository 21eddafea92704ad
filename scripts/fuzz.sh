#!/usr/bin/env bash
# Fuzzes the area reader, the sorts that follow a load and the writer
# (fuzz/area_fuzzer.cpp) for a while, seeded with the demo area, the seeds
# of fuzz/seeds (a text of 11,990 characters), the kept regression inputs
# and, when it is there, ../shared/corpus.
#
#   bash scripts/fuzz.sh [SECONDS]      (60 by default)
#
# An input that breaks the read-back property or crashes is copied to
# tests/area/fuzz_regressions/ (where a unit test reads it from then on)
# and fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$top/build-fuzz
kept=$top/tests/area/fuzz_regressions

if ! command -v clang++ > /dev/null; then
  echo "fuzz: clang++ is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DAREAFORGE_FUZZ=ON > /dev/null
make -C "$build" -j"$(nproc)" area_fuzzer > /dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/areaforge-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/seeds" "$work/found"
cp "$top/demo/HARBOUR.ARE" "$top"/fuzz/seeds/* "$work/seeds/"
if [ -d "$kept" ]; then
  cp "$kept"/* "$work/seeds/" 2> /dev/null || true
fi
seed_folders=("$work/seeds")
shared=$top/../shared/corpus
if [ -d "$shared" ]; then
  seed_folders+=("$shared")
else
  echo "fuzz: SKIPPED the shared corpus seeds: $shared is absent"
fi

echo "fuzz: $seconds s over the reader and writer"
status=0
# New inputs go to the first folder only; the seeds are just read.
(cd "$work" && "$build/area_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -dict="$top/fuzz/area.dict" \
  -artifact_prefix="$work/found/" "$work/corpus" "${seed_folders[@]}" \
  > "$work/log" 2>&1) || status=$?
if [ $status -eq 0 ]; then
  tail -n 12 "$work/log"
else
  # What broke, with its stack, comes last.
  grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$work/log" | tail -n 80
fi

found=0
for input in "$work"/found/*; do
  [ -e "$input" ] || continue
  found=1
  name=fuzz-$(basename "$input")
  mkdir -p "$kept"
  cp "$input" "$kept/$name"
  echo "fuzz: FAILED; the input is kept as tests/area/fuzz_regressions/$name"
done
if [ $status -ne 0 ] || [ $found -ne 0 ]; then
  echo "fuzz: FAILED (status $status)"
  exit 1
fi
echo "fuzz: no failure in $seconds s"
