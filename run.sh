#!/usr/bin/env bash
# ./run.sh                   builds the game and starts it under Wine
# ./run.sh --screenshot FILE starts it in a virtual display, saves a PNG of
#                            the screen once its window is painted, and
#                            closes it
set -u
source "$(dirname "$0")/cmake/prepare.sh"

usage() {
  sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
out=""
case "$#:${1:-}" in
  0:) ;;
  2:--screenshot) [ -n "$2" ] || usage; out=$(realpath -m "$2") ;;
  *) usage ;;
esac
if [ -z "$out" ] && [ -z "${DISPLAY:-}" ]; then
  echo "There is no display to show the game on. To see it, save a picture:"
  echo "  ./run.sh --screenshot shot.png"
  exit 1
fi

kuto_install || exit 1
echo "Building the game in build/win..."
kuto_configure_win && cmake --build "$KUTO_BUILD/win" -j "$(kuto_jobs)" --target kuto_game >/dev/null || exit 1

bin=$KUTO_BUILD/win/bin
exe=K-U-TO-demo173.exe
prefix=$KUTO_BUILD/win/wineprefix

if [ -n "$out" ]; then
  kuto_xvfb "$KUTO_TOP/cmake/screenshot.sh" "$prefix" "$bin" "$exe" "$out"
  exit $?
fi

"$KUTO_TOP/cmake/wine-prefix.sh" "$prefix" || exit 1
cd "$bin" || exit 1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$exe"
