#!/usr/bin/env bash
# ./bench.sh   builds the Windows benchmark programs (bench/*_bench_win.cpp)
#              in build/win, runs each in turn under Wine in one virtual
#              display, and prints their figures side by side with the
#              goals. Their full output is kept in build/win/bench/*.txt.
#              Takes about five minutes; the tests never run it.
set -u
source "$(dirname "$0")/cmake/prepare.sh"
[ $# = 0 ] || { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

kuto_install || exit 1
echo "Building the benchmark programs in build/win..."
kuto_configure_win || exit 1
out=$KUTO_BUILD/win/bench
programs=()
for src in "$KUTO_TOP"/bench/*_bench_win.cpp; do
  n=$(basename "$src" _bench_win.cpp)
  programs+=("$n")
  cmake --build "$KUTO_BUILD/win" -j "$(kuto_jobs)" --target "bench_$n" >/dev/null || exit 1
done

# One display for all of them, each program alone in it.
export KUTO_OUT=$out KUTO_PREFIX=$KUTO_BUILD/win/wineprefix KUTO_RUN=$KUTO_TOP/cmake/wine-run.sh
kuto_xvfb bash -c '
  status=0
  for n in '"${programs[*]}"'; do
    echo "Running bench_$n..."
    "$KUTO_RUN" "$KUTO_PREFIX" "$KUTO_OUT/bench_$n.exe" >"$KUTO_OUT/$n.txt" 2>/dev/null || { echo "bench_$n failed"; status=1; }
  done
  exit $status' || exit 1

# The first number after a label in a program's output ("-" when absent).
figure() {
  sed -n "s/.*$2[^0-9]*\([0-9][0-9.]*\).*/\1/p" "$out/$1.txt" 2>/dev/null | head -n 1 | grep . || echo "-"
}
# Whether a figure meets its goal: "below N", "within N" (same) or "equal N".
meets() {
  awk -v v="$1" -v k="$2" -v g="$3" 'BEGIN {
    if (v == "-" || g == "-") { print "?"; exit }
    ok = (k == "below") ? v + 0 < g + 0 : (k == "within") ? v + 0 <= g + 0 : v + 0 == g + 0
    print ok ? "yes" : "NO" }'
}
row() { printf "| %-48s | %-32s | %-18s | %-4s |\n" "$@"; }

bare=$(figure fenetre "bare window, start to first paint")
game=$(figure fenetre "game, start to first painted board")
ratio=$(figure fenetre "ratio game \/ bare window")
click=$(figure clic "one click on an empty cell")
clickgrid=$(sed -n 's/^grid \([^,]*\), .*cell size \([0-9]*\).*/\1 at \2/p' "$out/clic.txt" 2>/dev/null)
load=$(figure fenetre "grid load:")
fore=$(figure dessin "foreground over a copy")
both=$(figure dessin "both layers:")
first=$(figure dessin "first paint (loads its picture)")
later=$(figure dessin "rules page 1, later paint")
peak=$(figure dessin "peak after all nine")
paint=$(figure peintures "paint of the whole window")
before=$(figure peintures "drawing objects held")
after=$(sed -n 's/^drawing objects held: [0-9]* before, \([0-9]*\) after.*/\1/p' "$out/peintures.txt" 2>/dev/null)

echo
echo "Front-end benchmarks, $(date +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
row "measure" "figure" "goal" "met"
row "------------------------------------------------" "--------------------------------" "------------------" "----"
row "start-up to the first painted board" "$game ms (bare: $bare ms)" "within 1.15 x bare" "$(meets "$ratio" within 1.15)"
row "  ratio game / bare window" "$ratio" "" ""
row "one move, click to painted window ($clickgrid)" "$click ms" "below 2 ms" "$(meets "$click" below 2)"
row "board's foreground layer (2404-2 at 70)" "$fore ms" "below 2 ms" "$(meets "$fore" below 2)"
row "  both layers" "$both ms" "" ""
row "grid load" "$load ms" "below 10 ms" "$(meets "$load" below 10)"
row "rules page, first paint / later paint" "$first ms / $later ms" "" ""
row "peak working set after the nine pages" "$peak MB" "below 64 MB" "$(meets "$peak" below 64)"
row "drawing objects held, 10,000 paints" "$before before, ${after:--} after" "flat" "$(meets "${after:--}" equal "$before")"
row "  paint of the whole window (Gr5 at 70)" "$paint ms" "" ""
