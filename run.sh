#!/usr/bin/env bash
# Installs what is missing, builds, and starts Keel War in build/run/, where the high scores
# and saved games stay between runs.
set -u
KW_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$KW_ROOT/scripts/deps.sh"

kw_ensure_packages $KW_BUILD_PACKAGES
kw_build "$KW_ROOT/build"

RUN_DIR="$KW_ROOT/build/run"
mkdir -p "$RUN_DIR"
ln -sfn ../Media "$RUN_DIR/Media"
"$KW_ROOT/scripts/seed-highscores.sh" "$RUN_DIR"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display to show the game on. Without a desktop, run it as:" >&2
  echo "  xvfb-run -a ./run.sh" >&2
  exit 1
fi
cd "$RUN_DIR" && exec "$KW_ROOT/build/keelwar"
