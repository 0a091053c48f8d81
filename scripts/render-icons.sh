#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's one icon source, packaging/ru.volnetika.Volnetika.svg, into the PNG
# sizes the desktop menus use (also built into the program as its window icon) and into the
# Windows .ico. The results are committed, so a build needs neither tool; .ci/run renders
# them again and fails when they differ from the SVG.
# Needs: librsvg2-bin (rsvg-convert) and icoutils (icotool).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-packaging/icons}
mkdir -p "$out"
sizes=(16 22 24 32 48 64 128 256)
pngs=()
for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/$size.png" packaging/ru.volnetika.Volnetika.svg
  pngs+=("$out/$size.png")
done
# 256 px stored as PNG inside the .ico, the smaller ones as bitmaps, as Windows expects.
icotool --create --output "$out/volnetika.ico" \
  "$out/16.png" "$out/24.png" "$out/32.png" "$out/48.png" "$out/64.png" --raw="$out/256.png"
