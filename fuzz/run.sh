#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, and runs them.
#   fuzz/run.sh --quick   each target for about 30 s, then its corpus replayed (./test.sh)
#   fuzz/run.sh --long    the long campaign: at least 10 million executions per target
# New inputs found during a run go to build-fuzz/corpus/, never into the kept seed corpora.
set -u
KW_ROOT=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:---quick}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: skipping the fuzz targets (apt-get install clang libclang-rt-14-dev)"
  exit 0
fi
BUILD="$KW_ROOT/build-fuzz"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$KW_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKW_FUZZ=ON -DKW_BUILD_SHELL=OFF -DKW_BUILD_TESTS=OFF -DKW_BUILD_BENCH=OFF || exit 1
fi
cmake --build "$BUILD" --target fuzz_targets || exit 1

status=0
for target in $(cat "$BUILD/fuzz/targets.txt"); do
  exe="$BUILD/fuzz/$target"
  seeds="$KW_ROOT/fuzz/corpus/$target"
  work="$BUILD/corpus/$target"
  mkdir -p "$work" "$BUILD/findings/$target"
  case $mode in
    --quick) limits=(-max_total_time=30) ;;
    --long) limits=() ;;
    *) echo "usage: fuzz/run.sh [--quick|--long]"; exit 2 ;;
  esac
  echo "-- $target: replaying the kept corpus"
  "$exe" -runs=0 "$seeds" >"$BUILD/findings/$target/replay.log" 2>&1 ||
    { status=1; tail -30 "$BUILD/findings/$target/replay.log"; continue; }
  if [ "$mode" = --long ]; then
    # Split over the cores: every job runs its share, and the shares add up to the campaign.
    jobs=${KW_FUZZ_JOBS:-$(nproc)}
    echo "-- $target: fuzzing 10000000 executions in $jobs jobs"
    rm -f "$BUILD/findings/$target"/fuzz-*.log
    (cd "$BUILD/findings/$target" &&
      "$exe" -jobs="$jobs" -workers="$jobs" -runs=$((10000000 / jobs + 1)) -detect_leaks=0 \
        -artifact_prefix="$BUILD/findings/$target/" "$work" "$seeds" >/dev/null 2>&1) ||
      { status=1; tail -40 "$BUILD/findings/$target"/fuzz-*.log; continue; }
    total=$(cat "$BUILD/findings/$target"/fuzz-*.log | sed -n 's/^Done \([0-9]*\) runs.*/\1/p' |
      awk '{ s += $1 } END { print s }')
    if ls "$BUILD/findings/$target" | grep -qE '^(crash|leak|timeout|oom)-'; then
      status=1
      echo "   FINDING after $total executions: $(ls "$BUILD/findings/$target" | grep -E '^(crash|leak|timeout|oom)-')"
    else
      echo "   $total executions, no finding"
    fi
    continue
  fi
  echo "-- $target: fuzzing ${limits[*]}"
  # Leaks are checked by the sanitizer test suites; here the scan would only slow the search.
  "$exe" "${limits[@]}" -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$target/" \
    "$work" "$seeds" >"$BUILD/findings/$target/run.log" 2>&1 ||
    { status=1; tail -40 "$BUILD/findings/$target/run.log"; continue; }
  grep -E 'Done [0-9]+ runs' "$BUILD/findings/$target/run.log" | tail -1
done
exit $status
