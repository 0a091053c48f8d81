#!/usr/bin/env bash
# Soak: the interference scene, the prism and the gas display (all nine gases) each left
# running with real timers, reporting resident memory at start and end. Ten minutes each
# by default; a shorter run: scripts/soak.sh 60
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
cmake -S . -B build-bench -DVOLNETIKA_BENCH=ON -DVOLNETIKA_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target volnetika_bench
VOLNETIKA_SOAK_SECONDS="$seconds" QT_QPA_PLATFORM=offscreen \
  ./build-bench/volnetika_bench --benchmark_filter=Soak --benchmark_counters_tabular=true
