#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, and runs them.
#   fuzz/run.sh --quick   each target for about 15 s, then its corpus replayed (./test.sh)
#   fuzz/run.sh --long    the long campaign: at least 10 million executions per target
# New inputs found during a run go to build-fuzz/corpus/, never into the kept seed corpora.
# KW_FUZZ_BUILD names another build folder, for a second checkout of the work on one machine.
set -u
KW_ROOT=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:---quick}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: skipping the fuzz targets (apt-get install clang libclang-rt-14-dev)"
  exit 0
fi
BUILD="${KW_FUZZ_BUILD:-$KW_ROOT/build-fuzz}"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$KW_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKW_FUZZ=ON -DKW_BUILD_SHELL=OFF -DKW_BUILD_TESTS=OFF -DKW_BUILD_BENCH=OFF || exit 1
fi
cmake --build "$BUILD" --target fuzz_targets || exit 1

case $mode in
  --quick | --long) ;;
  *) echo "usage: fuzz/run.sh [--quick|--long]"; exit 2 ;;
esac

# One target's quick run: the kept corpus replayed, then about 15 s of fuzzing. What it has to
# say goes to its summary file; the exit status tells whether it passed.
quick() {
  local target=$1 exe="$BUILD/fuzz/$1" seeds="$KW_ROOT/fuzz/corpus/$1" work="$BUILD/corpus/$1"
  local out="$BUILD/findings/$1/summary.txt"
  echo "-- $target: replaying the kept corpus" >"$out"
  if ! "$exe" -runs=0 "$seeds" >"$BUILD/findings/$target/replay.log" 2>&1; then
    tail -30 "$BUILD/findings/$target/replay.log" >>"$out"
    return 1
  fi
  echo "-- $target: fuzzing -max_total_time=15" >>"$out"
  # Leaks are checked by the sanitizer test suites; here the scan would only slow the search.
  if ! "$exe" -max_total_time=15 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$BUILD/findings/$target/" "$work" "$seeds" >"$BUILD/findings/$target/run.log" 2>&1; then
    tail -40 "$BUILD/findings/$target/run.log" >>"$out"
    return 1
  fi
  grep -E 'Done [0-9]+ runs' "$BUILD/findings/$target/run.log" | tail -1 >>"$out"
}

status=0
targets=$(cat "$BUILD/fuzz/targets.txt")
for target in $targets; do
  mkdir -p "$BUILD/corpus/$target" "$BUILD/findings/$target"
done

if [ "$mode" = --quick ]; then
  # The targets run side by side, one per core, so the stage takes the time of the slowest
  # rounds rather than of all four in a row.
  slots=$(nproc)
  declare -A pids=()
  for target in $targets; do
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n; done
    quick "$target" &
    pids[$target]=$!
  done
  for target in $targets; do
    wait "${pids[$target]}" || status=1
    cat "$BUILD/findings/$target/summary.txt"
  done
  exit $status
fi

for target in $targets; do
  exe="$BUILD/fuzz/$target"
  seeds="$KW_ROOT/fuzz/corpus/$target"
  work="$BUILD/corpus/$target"
  echo "-- $target: replaying the kept corpus"
  "$exe" -runs=0 "$seeds" >"$BUILD/findings/$target/replay.log" 2>&1 ||
    { status=1; tail -30 "$BUILD/findings/$target/replay.log"; continue; }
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
done
exit $status
