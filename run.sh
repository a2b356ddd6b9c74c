#!/usr/bin/env bash
# ./run.sh                   builds the game and starts it under Wine
# ./run.sh --screenshot FILE starts it in a virtual display, saves a PNG of
#                            the screen once its window shows, and closes it
source "$(dirname "$0")/cmake/prepare.sh"
kuto_install
kuto_configure_win
cmake --build "$KUTO_BUILD/win" -j "$(kuto_jobs)" --target kuto_game >/dev/null

bin=$KUTO_BUILD/win/bin
exe=K-U-TO-demo173.exe
prefix=$KUTO_BUILD/win/wineprefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ "${1:-}" = "--screenshot" ]; then
  [ -n "${2:-}" ] || { echo "usage: ./run.sh --screenshot FILE.png"; exit 2; }
  out=$(realpath -m "$2")
  kuto_xvfb bash -c '
    set -u
    "'"$KUTO_TOP"'/cmake/wine-prefix.sh" "$WINEPREFIX"
    cd "'"$bin"'"
    wine "'"$exe"'" >/dev/null 2>&1 &
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "K-U-TO" | head -n 1)
    [ -n "$id" ] || { echo "The game window did not show."; wineserver -k; exit 1; }
    sleep 2
    import -window root "'"$out"'"
    wineserver -k
    echo "Saved '"$out"'"
  '
  exit $?
fi

cd "$bin"
if [ -n "${DISPLAY:-}" ]; then
  "$KUTO_TOP/cmake/wine-prefix.sh" "$prefix"
  exec wine "$exe"
fi
echo "No display: starting the game in a virtual display (nothing will be visible)."
kuto_xvfb bash -c "'$KUTO_TOP/cmake/wine-prefix.sh' '$prefix' && wine '$exe'"
