#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian).
set -euo pipefail
packages=(g++ make cmake pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev tmux python3 groff-base clang libclang-rt-dev
          librsvg2-bin strace)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && apt-get install -y -qq "${missing[@]}"
else
  sudo apt-get update -qq && sudo apt-get install -y -qq "${missing[@]}"
fi
