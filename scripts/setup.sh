#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the program.
# With --fuzz also clang and its libFuzzer runtime (scripts/fuzz.sh).
set -euo pipefail
packages=(build-essential cmake ccache qt6-base-dev libgl-dev libxkbcommon-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 xvfb xauth imagemagick)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
