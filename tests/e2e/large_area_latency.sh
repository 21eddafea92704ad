#!/bin/bash
# Times keys on a generated area of 100,000 records in a pseudo terminal
# and prints the table; fails only when a key gets no redraw in a second.
#
#   bash large_area_latency.sh <path-to-areaforge> <source-dir>
set -u
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 > /dev/null || { echo "FAIL: python3 is needed" >&2; exit 1; }
python3 "$here/large_area_latency.py" "$1" "$2/demo"
