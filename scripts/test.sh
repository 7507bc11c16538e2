#!/usr/bin/env bash
# Runs every test (under a virtual X server when there is no display, so that the window
# backend's render tests run too), then each benchmark once in smoke mode.
set -euo pipefail
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
CTEST=(ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 300)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
else
  "${CTEST[@]}"
fi
scripts/bench.sh "$BUILD" smoke
