#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while:
#   scripts/fuzz.sh [seconds per target, default 30]
# A crash, a sanitizer report or a failed check stops the run with the input saved in
# build-fuzz/ (crash-*); keep it as a test case in tests/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -DVOLNETIKA_FUZZ=ON -DVOLNETIKA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target conversions_fuzz judging_fuzz
for target in conversions_fuzz judging_fuzz; do
  corpus="build-fuzz/corpus-$target"
  mkdir -p "$corpus"
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "./$target" -max_total_time="$seconds" -max_len=512 -print_final_stats=1 "../$corpus" "../fuzz/seeds/$target")
done
