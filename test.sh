#!/usr/bin/env bash
# ./test.sh          builds both trees and runs every test
# ./test.sh native   only the native tree (AddressSanitizer, UBSan)
# ./test.sh win      only the Windows tree (MinGW-w64 i686, under Wine)
# Warnings are errors here. Prints how many test cases each tree ran and
# exits non-zero on any failure.
set -u
source "$(dirname "$0")/cmake/prepare.sh"

usage() {
  sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
[ $# -le 1 ] || usage
case "${1:-}" in
  "") trees=both ;;
  native | win) trees=$1 ;;
  *) usage ;;
esac

kuto_install || exit 1
status=0

# Runs ctest in a build tree (the command given runs it, in a display if
# need be) and prints the number of cases from its summary.
kuto_ctest() {
  local nom=$1 log=$2
  shift 2
  "$@" | tee "$log"
  local rc=${PIPESTATUS[0]}
  local n
  n=$(sed -n 's/.*tests failed out of \([0-9]*\)$/\1/p' "$log")
  echo "== $nom: ${n:-no} test cases ran"
  return "$rc"
}

native() {
  echo "== native tree: configuring and building in build/native"
  kuto_configure_native -DKUTO_WERROR=ON && cmake --build "$KUTO_BUILD/native" -j "$(kuto_jobs)" || exit 1
  echo "== native tree: running the tests under AddressSanitizer and UBSan"
  kuto_ctest "native tree" "$KUTO_BUILD/native/ctest.log" bash -c "cd '$KUTO_BUILD/native' &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(kuto_jobs) --output-on-failure"
}

win() {
  echo "== Windows tree: configuring and building in build/win"
  kuto_configure_win -DKUTO_WERROR=ON && cmake --build "$KUTO_BUILD/win" -j "$(kuto_jobs)" || exit 1
  echo "== Windows tree: running the tests under Wine in a virtual display"
  kuto_ctest "Windows tree" "$KUTO_BUILD/win/ctest.log" kuto_xvfb bash -c "
    '$KUTO_TOP/cmake/wine-prefix.sh' '$KUTO_BUILD/win/wineprefix' &&
    cd '$KUTO_BUILD/win' && ctest -j $(kuto_jobs) --output-on-failure"
}

if [ "$trees" != win ]; then native || status=1; fi
if [ "$trees" != native ]; then win || status=1; fi

if [ $status = 0 ]; then echo "All tests passed."; else echo "Some tests FAILED."; fi
exit $status
