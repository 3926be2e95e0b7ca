#!/bin/sh
# Starts Keel War in the player's own folder. The game reads Media and keeps
# highscore.txt.txt and its saved games in its working directory, and the installed
# files are not the player's to write, so each player gets a folder of their own:
# $XDG_DATA_HOME/keelwar, by default ~/.local/share/keelwar.
set -u

# The installed tree is found from this script's own place, so that a package
# unpacked anywhere works as well as one installed under /usr.
prefix=$(cd "$(dirname "$(readlink -f "$0")")/@KW_BIN_TO_PREFIX@" && pwd -P) || exit 1
libexec_dir="$prefix/@KW_INSTALL_LIBEXEC@"
media_dir="$prefix/@KW_INSTALL_DATA@/Media"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display to show Keel War on. Start it from a desktop, or without one as:" >&2
  echo "  xvfb-run -a keelwar" >&2
  exit 1
fi

# A relative XDG_DATA_HOME is invalid and is ignored, as for every XDG variable.
case "${XDG_DATA_HOME:-}" in
  /*) data_home=$XDG_DATA_HOME ;;
  *) data_home="${HOME:?HOME is not set}/.local/share" ;;
esac
player_dir="$data_home/keelwar"

mkdir -p "$player_dir" || {
  echo "Cannot create the folder $player_dir for high scores and saved games." >&2
  exit 1
}

# The link is renewed on every start, so it follows the installation if that moves.
# A real folder named Media is the player's own and stays as it is.
if [ -L "$player_dir/Media" ] || [ ! -e "$player_dir/Media" ]; then
  ln -sfn "$media_dir" "$player_dir/Media" || exit 1
fi

"$libexec_dir/seed-highscores.sh" "$player_dir" || {
  echo "Cannot write the high-score file in $player_dir." >&2
  exit 1
}

# The player's language, from the installed tree wherever it lies.
KW_TRANSLATIONS_DIR="$prefix/@KW_INSTALL_DATA@/translations"
export KW_TRANSLATIONS_DIR

cd "$player_dir" && exec "$libexec_dir/keelwar"
