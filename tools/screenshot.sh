#!/bin/sh
# Takes the README's picture, docs/screenshot.png: the real game under Xvfb with openbox, a
# single-player game against Battle Bob under way, the screen cropped to the window with its
# frame. Run as: xvfb-run -a -s "-screen 0 1280x900x24" tools/screenshot.sh [BUILD]
# (needs openbox, xdotool and ImageMagick's import and convert).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUN=$(mktemp -d)
trap 'kill $GAME 2>/dev/null || true; kill $WM 2>/dev/null || true; rm -rf "$RUN"' EXIT
ln -s "$BUILD/Media" "$RUN/Media"
"$ROOT/scripts/seed-highscores.sh" "$RUN"  # ten empty entries: no box about a missing file
cd "$RUN"
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANGUAGE=en HOME="$RUN" XDG_CONFIG_HOME="$RUN/config" \
  XDG_DATA_HOME="$RUN/data"
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
"$BUILD/keelwar" >/dev/null 2>&1 &
GAME=$!
for _ in $(seq 1 50); do
  xdotool search --name '^Keel War$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 2
# The window opens at its designed place, its client area at (195, 161) under openbox's frame.
OX=195 OY=161
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.6}"; }
click 213 150 1                      # File
xdotool key n; sleep 1.5             # New Game
click 631 416 1.5                    # OK: Single Player, the dialog centred over the window
xdotool type --delay 60 "Ada"; xdotool key Return; sleep 1.5
click $((OX + 356)) $((OY + 360)) 1  # Place for me
click $((OX + 356)) $((OY + 333)) 2  # Done Placing
click $((OX + 356)) $((OY + 308)) 1.5  # Play
for cell in "1 1" "3 1" "5 1" "7 1" "1 3" "3 3" "5 3" "7 3" "2 5" "4 7" "6 7" "8 5" "0 7" \
            "2 9" "8 3" "9 8" "3 5" "1 5" "5 8" "7 6" "4 4" "2 2" "6 9" "8 1"; do
  set -- $cell
  click $((OX + 441 + 23 * $1 + 11)) $((OY + 105 + 23 * $2 + 11)) 1.2
done
import -window root "$RUN/screen.png"
convert "$RUN/screen.png" -crop 718x483+194+121 +repage "$ROOT/docs/screenshot.png"
