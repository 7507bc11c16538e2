#!/usr/bin/env bash
# Runs every benchmark program. "smoke" runs each case once, briefly, to prove it still works.
set -euo pipefail
BUILD=${1:-build}
MODE=${2:-full}
shopt -s nullglob
for bench in "$BUILD"/bin/bench_*; do
  echo "== $(basename "$bench")"
  if [ "$MODE" = smoke ]; then
    PAWVELLA_BENCH_SMOKE=1 "$bench" --benchmark_min_time=0.001 >/dev/null
  else
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  fi
done
