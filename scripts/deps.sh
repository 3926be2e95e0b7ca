# Sourced by run.sh and test.sh: installs the Debian packages that are missing.
# kw_ensure_packages pkg... : apt-get as root, else through sudo, else prints the exact command
# line and exits non-zero.

KW_BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-l10n-tools qt6-translations-l10n libsdl2-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra \
libminiupnpc-dev libnatpmp-dev libavahi-client-dev libsodium-dev"
KW_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth \
xdotool x11-utils openbox python3 python3-pyatspi at-spi2-core dbus imagemagick dpkg-dev fakeroot file \
desktop-file-utils appstream"
# bench/run-all.sh's: bench/startup.py runs Xvfb and a session bus, and a PulseAudio server of
# its own for the figures with a sound server.
KW_BENCH_PACKAGES="xvfb dbus python3 pulseaudio"
# The lab's daemons and their clients; it runs them itself, inside network namespaces.
KW_LAB_PACKAGES="iproute2 nftables conntrack miniupnpd-nftables miniupnpc natpmpc avahi-daemon avahi-utils \
dbus util-linux procps"

kw_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

kw_ensure_packages() {
  local missing
  missing=$(kw_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    false
  fi || {
    echo "Could not install the packages. Run this, then try again:" >&2
    echo "  sudo apt-get install $missing" >&2
    exit 1
  }
}

# kw_ensure_daemon_packages pkg... : as kw_ensure_packages, for packages that bring a system
# service. None of them is started by the installation (a policy-rc.d for its time): the lab
# starts its own instances, and the machine's network stays as it was.
kw_ensure_daemon_packages() {
  local missing policy=/usr/sbin/policy-rc.d
  missing=$(kw_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 755 "$policy"
    trap 'rm -f /usr/sbin/policy-rc.d' EXIT
    (kw_ensure_packages "$@")
    local result=$?
    rm -f "$policy"
    trap - EXIT
    [ $result -eq 0 ] || exit $result
  else
    kw_ensure_packages "$@"
  fi
}

# kw_build DIR [cmake options...]: configures once, then builds incrementally.
kw_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$KW_ROOT" -B "$dir" -G Ninja "$@" || exit 1
  fi
  cmake --build "$dir" || exit 1
}
