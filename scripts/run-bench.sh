#!/usr/bin/env bash
# Runs one benchmark program: "smoke" once per case, briefly, with its table hidden; "full" with
# five repetitions and their aggregates shown. Fails when the program fails or when any case
# stopped with an error (Google Benchmark itself still exits 0 then), and prints those errors.
set -uo pipefail
BENCH=$1
MODE=${2:-full}
OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT
if [ "$MODE" = smoke ]; then
  PAWVELLA_BENCH_SMOKE=1 "$BENCH" --benchmark_min_time=0.001 --benchmark_out="$OUT" --benchmark_out_format=json >/dev/null
else
  "$BENCH" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_out="$OUT" \
    --benchmark_out_format=json
fi
code=$?
errors=$(python3 - "$OUT" <<'PY'
import json, sys
try:
    runs = json.load(open(sys.argv[1])).get("benchmarks", [])
except (OSError, ValueError):
    sys.exit(0)  # no report: the exit code tells
for run in runs:
    if run.get("error_occurred"):
        print(f'{run.get("name", "?")}: {run.get("error_message", "an error")}')
PY
)
if [ -n "$errors" ]; then
  echo "$(basename "$BENCH"): cases stopped with an error:" >&2
  echo "$errors" >&2
  exit 1
fi
if [ "$code" -ne 0 ]; then
  echo "$(basename "$BENCH") exited with $code" >&2
  exit "$code"
fi
