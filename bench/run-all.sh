#!/usr/bin/env bash
# Every performance figure of docs/performance.md, measured again on a build (default build/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
KW_ROOT=$root
. "$root/scripts/deps.sh"
# pulseaudio is installed, not started: startup.py runs a server of its own.
if [ "$(id -u)" = 0 ]; then kw_ensure_daemon_packages $KW_BENCH_PACKAGES; else kw_ensure_packages $KW_BENCH_PACKAGES; fi
cmake --build "$build"
echo "== Whole process under Xvfb"
python3 "$root/bench/startup.py" "$build"
echo "== Core hot paths"
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== The Qt canvas, offscreen"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  "$build/bench/shell_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
