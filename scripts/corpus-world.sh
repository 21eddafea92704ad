#!/usr/bin/env bash
# Draws doc/corpus-world.svg, the README's picture of a world: the corpus
# areas (limbo, school, smurf) with the test world's city, harbour and
# forest and a file of helps, listed in one area.lst.
#
#   bash scripts/corpus-world.sh <path-to-areaforge> [OUT.svg]
set -euo pipefail
binary=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${2:-$source_dir/doc/corpus-world.svg}")
corpus=$source_dir/../shared/corpus
[ -d "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 1; }
world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
cp "$corpus"/limbo.are "$corpus"/school.are "$corpus"/smurf.are "$world"/
cp "$source_dir"/tests/area/world/*.are "$world"/
cp "$source_dir"/tests/area/world_map/helps.are "$world"/
printf '%s\n' limbo.are city.are harbour.are forest.are school.are \
  smurf.are helps.are '$' > "$world"/area.lst
cd "$world"
"$binary" --map area.lst -o "$out"
