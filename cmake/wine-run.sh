#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGS...]: runs a Windows program under Wine with
# the build tree's private prefix, creating the prefix on first use.
set -u
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh" "$WINEPREFIX" || exit 1
exec wine "$@"
