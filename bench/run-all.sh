#!/usr/bin/env bash
# Every performance figure of docs/performance.md, measured again on a build (default build/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build"
echo "== Whole process under Xvfb"
python3 "$root/bench/startup.py" "$build"
echo "== Core hot paths"
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== The Qt canvas, offscreen"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  "$build/bench/shell_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
