#!/usr/bin/env bash
# Creates the Wine prefix (fonts mapped to Liberation, Wine's own fonts in
# windows/Fonts, 96 dpi, frames drawn by Wine since there is no window
# manager), and creates it again whenever its recipe (this script or
# tests/wine-prefix.reg) has changed since. Safe to call from parallel
# tests: the first one creates, the others wait.
set -eu
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
reg=$here/../tests/wine-prefix.reg
stamp=$prefix/.kuto-ready
recipe=$(cat "$0" "$reg" | sha256sum | cut -d' ' -f1)
ready() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; }
ready && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
ready && exit 0
echo "Creating the Wine prefix in $prefix (about 20 s, again whenever its recipe changes)" >&2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -e "$prefix" ]; then
  # An older recipe: its server goes, and the prefix is made anew.
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
fi
wineboot -i >/dev/null 2>&1
wine regedit "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
wineserver -w
echo "$recipe" >"$stamp"
