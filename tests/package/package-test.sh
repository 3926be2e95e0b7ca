#!/bin/sh
# package-test.sh CPACK BUILD_DIR SOURCE_DIR: builds the Debian package from the build tree,
# unpacks it into a temporary root and starts the game through its launcher, as a new and as a
# returning player, checking where the game runs and what it leaves behind.
set -u
cpack=$1 build=$2 source=$3
here=$(cd "$(dirname "$0")" && pwd)

for need in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev xvfb-run:xvfb xauth:xauth xdotool:xdotool; do
  if ! command -v "${need%%:*}" >/dev/null 2>&1; then
    echo "Skipped: ${need%%:*} is not installed (apt-get install ${need#*:})."
    exit 77
  fi
done

# The game it starts stays on this machine: in a network namespace with only loopback.
[ "${KW_PRIVATE_NETWORK:-}" = 1 ] || exec "$source/tests/in-private-network.sh" sh "$0" "$@"

tmp=$(cd "$(mktemp -d)" && pwd -P) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# ---- The package -------------------------------------------------------------------------
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
set -- "$tmp"/out/keelwar_*.deb
if [ $# != 1 ] || [ ! -f "$1" ]; then
  echo "FAIL: cpack wrote no single keelwar_*.deb" >&2
  exit 1
fi
deb=$1
root=$tmp/root
dpkg-deb -x "$deb" "$root" || exit 1

[ "$(dpkg-deb -f "$deb" Package)" = keelwar ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *fonts-dejavu-core*libqt6widgets6*) ;;
  *) fail "dependencies lack the fonts or the libraries from dpkg-shlibdeps: $depends" ;;
esac
# The sound plays through SDL2's own audio API, which the program loads when it starts its
# audio; the mixer library and the codecs it brings are not needed.
case $depends in
  *libsdl2-2.0-0*) ;;
  *) fail "dependencies lack SDL2: $depends" ;;
esac
case $depends in
  *mixer*) fail "the package still depends on SDL2_mixer: $depends" ;;
esac
# Qt Network comes with the network module, which the program loads at the first internet game.
case $depends in
  *libqt6network6*) ;;
  *) fail "dependencies lack Qt Network, which the network module needs: $depends" ;;
esac
# The router's port (UPnP IGD, NAT-PMP) and the games on the local network (Avahi) are loaded
# when the Internet Game dialog first needs them: named in the dependencies, not linked.
for lib in libminiupnpc17 libnatpmp1 libavahi-client3; do
  case $depends in
    *"$lib"*) ;;
    *) fail "dependencies lack $lib: $depends" ;;
  esac
done
if command -v objdump >/dev/null 2>&1; then
  needed=$(objdump -p "$root/usr/libexec/keelwar/keelwar" | awk '/NEEDED/ {print $2}')
  for lib in miniupnpc natpmp avahi; do
    case $needed in
      *"$lib"*) fail "the program is linked with $lib, which start-up need not load: $needed" ;;
    esac
  done
fi

launcher=$root/usr/bin/keelwar
data=$root/usr/share/keelwar
for f in usr/bin/keelwar usr/libexec/keelwar/keelwar usr/libexec/keelwar/seed-highscores.sh; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
[ -f "$root/usr/libexec/keelwar/libkeelwar_net.so" ] || fail "the network module is not beside the program"
if LD_LIBRARY_PATH= ldd "$root/usr/libexec/keelwar/keelwar" | grep -q libQt6Network; then
  fail "the program links Qt Network itself rather than loading it with the network module"
fi
for f in usr/share/applications/keelwar.desktop usr/share/metainfo/io.github.keelwar.keelwar.metainfo.xml; do
  [ -f "$root/$f" ] || fail "$f is missing"
done
if [ -d "$build/Media" ]; then
  diff -r "$build/Media" "$data/Media" >"$tmp/media.diff" || fail "installed Media differs: $(head -5 "$tmp/media.diff")"
fi
if [ -d "$build/icons/hicolor" ]; then
  (cd "$build/icons" && find hicolor -name 'keelwar.png' -o -name 'keelwar.svg') | while read -r icon; do
    cmp -s "$build/icons/$icon" "$root/usr/share/icons/$icon" || echo "$icon"
  done >"$tmp/icons.missing"
  [ -s "$tmp/icons.missing" ] && fail "icons not installed: $(cat "$tmp/icons.missing")"
fi
writable=$(find "$root" ! -type l -perm /0022)
[ -z "$writable" ] || fail "installed files that players could write: $writable"
# The AppStream release list is kept by hand; it must list the packaged version.
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.keelwar.keelwar.metainfo.xml" ||
  fail "the AppStream metadata has no release $version"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi

manifest() { (cd "$root" && find . -printf '%p %y %s %m %T@ %l\n' | LC_ALL=C sort); }
manifest >"$tmp/before"

# ---- Starting it -------------------------------------------------------------------------
mkdir "$tmp/expected" && sh "$source/scripts/seed-highscores.sh" "$tmp/expected" || exit 1

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$tmp/data" \
  HOME="$tmp/home" "$launcher" 2>&1) && fail "the launcher went on without a display"
case $out in
  *"xvfb-run -a keelwar"*) ;;
  *) fail "without a display the launcher said: $out" ;;
esac

# The game must open a real X window, and stay silent.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
media_target=$(readlink -m "$data/Media")

# A new player, with XDG_DATA_HOME set.
player=$tmp/data/keelwar
if cwd=$(XDG_DATA_HOME="$tmp/data" HOME="$tmp/home" xvfb-run -a sh "$here/run-launcher.sh" "$launcher"); then
  [ "$cwd" = "$player" ] || fail "a new player's game ran in '$cwd', not in $player"
  cmp -s "$player/highscore.txt.txt" "$tmp/expected/highscore.txt.txt" ||
    fail "the first start did not seed $player/highscore.txt.txt with ten empty entries"
  [ -L "$player/Media" ] && [ "$(readlink -m "$player/Media")" = "$media_target" ] ||
    fail "$player/Media does not link to the installed Media"
  [ -e "$tmp/home/.local/share/keelwar" ] && fail "used ~/.local/share although XDG_DATA_HOME was set"
else
  fail "a new player's game did not start"
fi

# A returning player with the default folder: their high scores stay, and a link to an older
# installation elsewhere is renewed.
player=$tmp/home/.local/share/keelwar
mkdir -p "$player"
{ printf 'Ann\r\n4000\r\n12:00:00\r\n'; tail -c +8 "$tmp/expected/highscore.txt.txt"; } >"$player/highscore.txt.txt"
cp "$player/highscore.txt.txt" "$tmp/kept"
mkdir -p "$tmp/old/share/keelwar/Media"
ln -s "$tmp/old/share/keelwar/Media" "$player/Media"
if cwd=$(env -u XDG_DATA_HOME HOME="$tmp/home" xvfb-run -a sh "$here/run-launcher.sh" "$launcher"); then
  [ "$cwd" = "$player" ] || fail "a returning player's game ran in '$cwd', not in $player"
  cmp -s "$player/highscore.txt.txt" "$tmp/kept" || fail "the launcher overwrote existing high scores"
  [ "$(readlink -m "$player/Media")" = "$media_target" ] || fail "the stale Media link was not renewed"
else
  fail "a returning player's game did not start"
fi

manifest >"$tmp/after"
diff "$tmp/before" "$tmp/after" >"$tmp/root.diff" || fail "the game wrote into its installed tree: $(cat "$tmp/root.diff")"

# ---- Installing and removing, with dpkg on a root of its own -------------------------------
# Removal takes every installed file and leaves the player's folder as the game left it.
if [ "$(id -u)" = 0 ]; then
  sys=$tmp/sys
  player=$tmp/sysdata/keelwar
  mkdir -p "$sys/var/lib/dpkg/info" "$sys/var/lib/dpkg/updates" && touch "$sys/var/lib/dpkg/status"
  if dpkg --root="$sys" --log=/dev/null --force-depends -i "$deb" >"$tmp/dpkg.log" 2>&1; then
    XDG_DATA_HOME="$tmp/sysdata" HOME="$tmp/home" xvfb-run -a sh "$here/run-launcher.sh" \
      "$sys/usr/bin/keelwar" >/dev/null || fail "the game installed by dpkg did not start"
    cp "$player/highscore.txt.txt" "$tmp/played" 2>/dev/null
    dpkg --root="$sys" --log=/dev/null -r keelwar >>"$tmp/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$tmp/dpkg.log")"
    left=$(cd "$sys" && find . -path ./var/lib/dpkg -prune -o ! -name . ! -name var ! -path ./var/lib -print)
    [ -z "$left" ] || fail "dpkg -r left installed files: $left"
    cmp -s "$player/highscore.txt.txt" "$tmp/played" && [ -L "$player/Media" ] ||
      fail "removing the package touched the player's folder"
  else
    fail "dpkg could not install the package: $(cat "$tmp/dpkg.log")"
  fi
else
  echo "Note: not running as root, so the dpkg install and removal were not tried."
fi

[ $failures = 0 ] || exit 1
echo "The package installs, starts from its launcher and keeps the player's files in their folder."
