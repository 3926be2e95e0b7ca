#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite:
#   1. unit, shell and package tests (build/)
#   2. the same suites under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   3. the fuzz targets, briefly, and their corpora replayed (build-fuzz/, needs clang)
#   4. end-to-end tests of the real program under Xvfb, one at a time, each in a network
#      namespace with only loopback (build/; needs root, skipped otherwise)
#   5. the lab: the program behind a real home router and beside real avahi-daemons, in network
#      namespaces (build/; needs root, skipped otherwise)
# Exits non-zero on any failure.
set -u
KW_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KW_ROOT/scripts/deps.sh"

kw_ensure_packages $KW_BUILD_PACKAGES $KW_TEST_PACKAGES
[ "$(id -u)" = 0 ] && kw_ensure_daemon_packages $KW_LAB_PACKAGES
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
status=0
failed=()
stage() { echo; echo "== $1"; }
fail() { status=1; failed+=("$1"); }

stage "Build"
kw_build "$KW_ROOT/build"

stage "Unit, shell and package tests"
(cd "$KW_ROOT/build" && ctest --output-on-failure -j "$jobs" -LE e2e) || fail "tests"

stage "Sanitizers: the test suites under ASan and UBSan"
kw_build "$KW_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON -DKW_BUILD_BENCH=OFF
# Qt and fontconfig keep caches alive until exit; leaks are checked in the core suites only.
(cd "$KW_ROOT/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j "$jobs" -L 'core|tools' &&
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j "$jobs" -LE 'core|tools|package|e2e') || fail "sanitizers"

stage "Fuzzing"
if [ -x "$KW_ROOT/fuzz/run.sh" ]; then
  "$KW_ROOT/fuzz/run.sh" --quick || fail "fuzzing"
else
  echo "no fuzz targets yet"
fi

stage "End-to-end tests under Xvfb"
(cd "$KW_ROOT/build" && ctest --output-on-failure -j 1 -L e2e -LE lab) || fail "e2e"

stage "Lab: router and local network in network namespaces"
(cd "$KW_ROOT/build" && ctest --output-on-failure -j 1 -L lab) || fail "lab"

echo
if [ $status -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
else
  echo "All test suites passed."
fi
exit $status
