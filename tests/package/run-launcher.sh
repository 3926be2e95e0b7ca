#!/bin/sh
# run-launcher.sh LAUNCHER: runs inside an X server. Starts the launcher, waits for the game's
# window, prints the game's working directory and ends the game. Fails when no window shows.
"$1" &
game=$!
status=0
# The timeout only bounds a failure; a working launcher shows the window at once.
if timeout 30 xdotool search --sync --onlyvisible --name '^Keel War$' >/dev/null; then
  readlink "/proc/$game/cwd" || status=1
else
  echo "No window named \"Keel War\" appeared." >&2
  status=1
fi
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
exit $status
