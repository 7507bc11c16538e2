#!/usr/bin/env bash
# Runs each libFuzzer program for FUZZ_SECONDS (60 by default) from the checked-in seed corpus.
# New interesting inputs go to a working corpus in the build folder; a fault's input is written
# to fuzz/regressions/<kind>/ so that the ordinary tests keep it, and the run fails.
set -euo pipefail
BUILD=${1:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
declare -A KINDS=([SceneFile]=scene [WavFile]=wav [StoredValues]=store [AnimatorFiles]=anim [PromoDescriptor]=promo
  [Picture]=picture)
failed=0
for entry in SceneFile WavFile StoredValues AnimatorFiles PromoDescriptor Picture; do
  kind=${KINDS[$entry]}
  work="$BUILD/fuzz-corpus/$kind"
  mkdir -p "$work"
  echo "== fuzz_$entry for ${SECONDS_EACH} s"
  if ! "$BUILD/bin/fuzz_$entry" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$ROOT/fuzz/regressions/$kind/" \
        "$work" "$ROOT/fuzz/corpus/$kind" 2>"$BUILD/fuzz_$entry.log"; then
    echo "fuzz_$entry found a fault (log: $BUILD/fuzz_$entry.log; input kept in fuzz/regressions/$kind/)"
    tail -30 "$BUILD/fuzz_$entry.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$BUILD/fuzz_$entry.log" | tr '\n' ' '
    echo
  fi
done
exit $failed
