#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGS...]: runs a Windows program under Wine with
# the build tree's private prefix, creating the prefix on first use.
#
# Under heavy load the Wine process itself now and then dies of a
# segmentation fault (status 139, a Unix signal: a fault of the Windows
# program would end it with a Windows status instead). Such a run is made
# once more; its output is held back so that it is never reported twice.
set -u
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh" "$WINEPREFIX" || exit 1

sortie=$(mktemp) erreurs=$(mktemp)
trap 'rm -f "$sortie" "$erreurs"' EXIT
for essai in 1 2; do
  wine "$@" >"$sortie" 2>"$erreurs"
  rc=$?
  [ "$rc" = 139 ] && [ "$essai" = 1 ] || break
  echo "wine-run.sh: Wine died of a segmentation fault; running $1 again" >&2
done
cat "$sortie"
cat "$erreurs" >&2
exit "$rc"
