#!/usr/bin/env bash
# Runs every test (under a virtual X server when there is no display, so that the window
# backend's render tests run too), then each benchmark once in smoke mode. With ROUNDS > 1 the
# whole test suite runs that many times in a row and every round must pass.
set -euo pipefail
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
ROUNDS=${3:-1}
CTEST=(ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 300)
run_suite() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
  else
    "${CTEST[@]}"
  fi
}
for ((round = 1; round <= ROUNDS; ++round)); do
  if [ "$ROUNDS" -gt 1 ]; then echo "== test round $round of $ROUNDS"; fi
  if ! run_suite; then
    echo "test round $round of $ROUNDS failed" >&2
    exit 1
  fi
done
scripts/bench.sh "$BUILD" smoke
