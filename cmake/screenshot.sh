#!/usr/bin/env bash
# screenshot.sh PREFIX FOLDER PROGRAM OUT.png, run inside a display: starts
# the game, waits until its window is painted (its pixels are no longer of
# one colour and the screen holds still), saves the screen and closes it.
set -u
prefix=$1 folder=$2 program=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh" "$prefix" || exit 1

cd "$folder" || exit 1
wine "$program" >/dev/null 2>&1 &
echo "Waiting for the game's window..."
id=$(timeout 60 xdotool search --sync --onlyvisible --name "K-U-TO" | head -n 1)
if [ -z "$id" ]; then
  echo "The game window did not show."
  wineserver -k
  exit 1
fi

painted=0 before=""
for _ in $(seq 1 100); do
  sleep 0.2
  [ "$(import -window "$id" -format '%k' info:- 2>/dev/null)" -gt 1 ] 2>/dev/null || continue
  now=$(import -window root rgb:- 2>/dev/null | md5sum)
  if [ "$now" = "$before" ]; then
    painted=1
    break
  fi
  before=$now
done
import -window root "$out"
wineserver -k
[ $painted = 1 ] || { echo "The window was still not painted after 20 s; saved $out anyway."; exit 1; }
echo "Saved $out"
