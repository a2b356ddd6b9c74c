#!/usr/bin/env bash
# Creates the Wine prefix once (fonts mapped to Liberation, 96 dpi, frames
# drawn by Wine since there is no window manager); safe to
# call from parallel tests: the first one creates, the others wait.
set -eu
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$prefix/.kuto-ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.kuto-ready" ] && exit 0
echo "Creating the Wine prefix in $prefix (once, about 20 s)" >&2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wine regedit "$(winepath -w "$here/../tests/wine-prefix.reg" 2>/dev/null)" >/dev/null 2>&1
wineserver -w
touch "$prefix/.kuto-ready"
