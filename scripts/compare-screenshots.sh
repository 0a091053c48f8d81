#!/usr/bin/env bash
# Compares two folders of window screenshots (made by the ScreenshotTour test) pixel by
# pixel and lists every picture that differs, with the number of differing pixels.
#   scripts/compare-screenshots.sh before/ after/
# Needs ImageMagick's `compare`. Exit status 1 when any picture differs or is missing.
set -uo pipefail
before=${1:?folder with the earlier screenshots}
after=${2:?folder with the later screenshots}
status=0
for a in "$before"/*.png; do
    name=$(basename "$a")
    b="$after/$name"
    if [[ ! -f $b ]]; then
        echo "missing: $name"; status=1; continue
    fi
    diff=$(compare -metric AE "$a" "$b" null: 2>&1)
    if [[ $diff != 0 ]]; then
        echo "differs: $name ($diff pixels)"; status=1
    fi
done
[[ $status == 0 ]] && echo "all $(ls "$before"/*.png | wc -l) screenshots are the same"
exit $status
