#!/bin/bash
# Esc reaches the program without curses' usual second of delay, timed in
# a pseudo terminal (tmux adds delays of its own).
#
#   bash esc_delay.sh <path-to-areaforge> <source-dir>
set -u
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 > /dev/null || { echo "FAIL: python3 is needed" >&2; exit 1; }
world=$(mktemp -d "${TMPDIR:-/tmp}/areaforge-esc.XXXXXX")
trap 'rm -rf "$world"' EXIT
cp "$2"/demo/*.LST "$world/" || exit 1
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
python3 "$here/key_latency.py" "$binary" "$world"
