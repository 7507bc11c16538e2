#!/usr/bin/env bash
# Runs every benchmark program. "smoke" runs each case once, briefly, to prove it still works.
# Every program runs to its end; the script fails when one of them failed or had a case stop with an error.
set -euo pipefail
BUILD=${1:-build}
MODE=${2:-full}
ONLY=${3:-}  # one program by its name after "bench_" (window, cat...); empty: all of them
shopt -s nullglob
failed=0
for bench in "$BUILD"/bin/bench_${ONLY:-*}; do
  echo "== $(basename "$bench")"
  "$(dirname "$0")/run-bench.sh" "$bench" "$MODE" || failed=1
done
exit "$failed"
