#!/usr/bin/env bash
# Builds both trees and runs every test: native under the sanitizers,
# Windows under Wine in a virtual display. Exits non-zero on any failure.
source "$(dirname "$0")/cmake/prepare.sh"
kuto_install
set +e
status=0

echo "== native tree (AddressSanitizer, UndefinedBehaviorSanitizer)"
kuto_configure_native && cmake --build "$KUTO_BUILD/native" -j "$(kuto_jobs)" || exit 1
(cd "$KUTO_BUILD/native" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j "$(kuto_jobs)" --output-on-failure) || status=1

echo "== Windows tree (MinGW-w64 i686, under Wine)"
kuto_configure_win && cmake --build "$KUTO_BUILD/win" -j "$(kuto_jobs)" || exit 1
kuto_xvfb bash -c "'$KUTO_TOP/cmake/wine-prefix.sh' '$KUTO_BUILD/win/wineprefix' && cd '$KUTO_BUILD/win' && ctest -j 4 --output-on-failure" || status=1

[ $status = 0 ] && echo "All tests passed." || echo "Some tests FAILED."
exit $status
