#!/usr/bin/env bash
# Runs every test (under a virtual X server when there is no display, so that the window
# backend's render tests run too), then each benchmark once in smoke mode, and ends with one
# verdict line: "N passed, N failed". With ROUNDS > 1 the whole test suite runs that many times
# in a row and every round must pass.
set -uo pipefail
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
ROUNDS=${3:-1}
# shellcheck source=scripts/offline-env.sh
. "$(dirname "$0")/offline-env.sh"  # a dead loopback proxy: no test reaches past this machine
CTEST=(ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 300)
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
passed=0
failed=0
run_suite() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
  else
    "${CTEST[@]}"
  fi
}
# Adds a round's counts from ctest's summary ("98% tests passed, 2 tests failed out of 120").
count_round() {
  local summary total bad
  summary=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$LOG" | tail -1)
  if [ -z "$summary" ]; then
    failed=$((failed + 1))  # the suite did not run to its end
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of .*/\1/' <<<"$summary")
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}
for ((round = 1; round <= ROUNDS; ++round)); do
  if [ "$ROUNDS" -gt 1 ]; then echo "== test round $round of $ROUNDS"; fi
  run_suite 2>&1 | tee "$LOG"
  code=${PIPESTATUS[0]}
  count_round
  if [ "$code" -ne 0 ]; then
    echo "test round $round of $ROUNDS failed" >&2
    break
  fi
done
if [ "$failed" -eq 0 ]; then
  for bench in "$BUILD"/bin/bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench") (smoke)"
    if "$(dirname "$0")/run-bench.sh" "$bench" smoke; then
      passed=$((passed + 1))
    else
      echo "benchmark $(basename "$bench") failed" >&2
      failed=$((failed + 1))
    fi
  done
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
