#!/usr/bin/env bash
# Builds AreaForge and starts it in a fresh copy of the demo world, so that
# what you save there never changes the repository's own files.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" >/dev/null
make -C "$top/build" -j"$(nproc)" areaforge >/dev/null
world="$top/build/demo-world"
rm -rf "$world"
cp -r "$top/demo" "$world"
cd "$world"
exec "$top/build/areaforge"
