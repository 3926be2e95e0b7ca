#!/bin/sh
# validate.sh PACKAGE TOOL ARGS...: runs the validator TOOL, or skips when it is not installed.
package=$1
shift
if ! command -v "$1" >/dev/null 2>&1; then
  echo "Skipped: $1 is not installed (apt-get install $package)."
  exit 77
fi
exec "$@"
