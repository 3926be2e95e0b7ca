#!/bin/sh
# in-private-network.sh COMMAND [ARG...]: runs COMMAND in a network namespace of its own that has
# only loopback, so that nothing it starts (a host asking the router, an announcement on the
# local network, a join) can send a packet off this machine. Exits 77, the tests' skip code,
# where no such namespace can be made (it needs root); the command is then not run at all.
#
# in-private-network.sh --check: says whether the current namespace leads anywhere but
# loopback (exit 1, with what does) or not (exit 0).
#
# Inside, KW_PRIVATE_NETWORK=1 tells a command that re-runs itself through this script that it
# is already there.
set -u
SKIP=77
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

# Nothing but loopback: no other link, and every route of every table leads to lo.
only_loopback() {
  links=$(ip -o link show | awk -F': ' '{ sub(/@.*/, "", $2); print $2 }' | grep -vx lo)
  routes=$( (ip -o -4 route show table all; ip -o -6 route show table all) |
    grep -v ' dev lo\( \|$\)')
  if [ -n "$links$routes" ]; then
    echo "FAIL: the private network leads past loopback:" >&2
    [ -n "$links" ] && printf 'link %s\n' $links >&2
    [ -n "$routes" ] && printf '%s\n' "$routes" >&2
    return 1
  fi
  return 0
}

case ${1:-} in
  --check)
    only_loopback
    exit
    ;;
  --inside)
    shift
    ip link set lo up || exit 1
    only_loopback || exit 1
    exec "$@"
    ;;
esac

if [ "${KW_PRIVATE_NETWORK:-}" = 1 ]; then
  exec "$@"
fi
if [ "$(id -u)" != 0 ]; then
  echo "SKIPPED: this test runs in a network namespace of its own, which needs root"
  exit $SKIP
fi
for tool in unshare ip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (apt-get install util-linux iproute2)"
    exit $SKIP
  fi
done
if ! unshare -n true 2>/dev/null; then
  echo "SKIPPED: cannot make a network namespace here"
  exit $SKIP
fi

export KW_PRIVATE_NETWORK=1
exec unshare -n -- "$self" --inside "$@"
