#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite. Exits non-zero on any failure.
set -u
KW_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KW_ROOT/scripts/deps.sh"

kw_ensure_packages $KW_BUILD_PACKAGES $KW_TEST_PACKAGES
kw_build "$KW_ROOT/build"

status=0
echo "== Unit and shell tests"
(cd "$KW_ROOT/build" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest --output-on-failure -j "$(nproc)") || status=1

exit $status
