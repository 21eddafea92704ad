#!/usr/bin/env bash
# Builds and runs every test: once normally (with the end-to-end tests in
# tmux), once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
bash "$top/scripts/install-deps.sh"

cmake -S "$top" -B "$top/build" >/dev/null
make -C "$top/build" -j"$jobs"
(cd "$top/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$top" -B "$top/build-asan" -DAREAFORGE_SANITIZE=ON >/dev/null
make -C "$top/build-asan" -j"$jobs"
(cd "$top/build-asan" &&
 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure -j"$jobs" -E '^e2e_')
echo "All tests passed."
