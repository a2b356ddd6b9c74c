#!/usr/bin/env bash
# Fuzzing by hand, never in CI. The libFuzzer programs are built with clang
# in build/fuzz; a run starts from the committed corpus and keeps what it
# finds in a scratch folder, so fuzz/corpus/ changes only when you copy a
# file there yourself.
#
#   fuzz/fuzz.sh list                       the targets
#   fuzz/fuzz.sh run NAME [libFuzzer opts]  e.g. -runs=1000000 or -max_total_time=600
#   fuzz/fuzz.sh cov NAME                   line coverage of the corpus found so far
#
# New inputs go to build/fuzz/work/NAME, crashes and hangs to
# build/fuzz/crash/NAME/. A fault found gets its input copied into
# fuzz/corpus/NAME/ with the fix, so ./test.sh replays it from then on.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build

targets() { for f in "$top"/fuzz/*_fuzz.cpp; do basename "$f" _fuzz.cpp; done; }

build_fuzz() {
  cmake -S "$top" -B "$build/fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUTO_FUZZ=ON >/dev/null
  cmake --build "$build/fuzz" -j "$(nproc)" --target "fuzz_$1" >/dev/null
}

# Source-based coverage needs its own tree, without the sanitizers.
build_cov() {
  cmake -S "$top" -B "$build/fuzzcov" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DKUTO_SANITIZE=OFF \
    -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" >/dev/null
  cmake --build "$build/fuzzcov" -j "$(nproc)" --target "replay_$1" >/dev/null
}

run() {
  local name=$1; shift
  local work=$build/fuzz/work/$name crash=$build/fuzz/crash/$name
  mkdir -p "$work" "$crash"
  build_fuzz "$name"
  local opts=(-timeout=5 -rss_limit_mb=2048 -print_final_stats=1 "-artifact_prefix=$crash/")
  [ -f "$top/fuzz/$name.dict" ] && opts+=("-dict=$top/fuzz/$name.dict")
  cd "$work/.."
  "$build/fuzz/fuzz/fuzz_$name" "${opts[@]}" "$@" "$work" "$top/fuzz/corpus/$name"
}

cov() {
  local name=$1 prof=$build/fuzzcov/$1
  build_cov "$name"
  mkdir -p "$prof" "$build/fuzz/work/$name"
  LLVM_PROFILE_FILE="$prof/replay.profraw" "$build/fuzzcov/fuzz/replay_$name" \
    "$top/fuzz/corpus/$name" "$build/fuzz/work/$name"
  llvm-profdata merge -o "$prof/replay.profdata" "$prof/replay.profraw"
  llvm-cov report "$build/fuzzcov/fuzz/replay_$name" -instr-profile="$prof/replay.profdata" \
    "$top/lib" "$top/board"
}

case "${1:-}" in
  list) targets ;;
  run) [ $# -ge 2 ] || { echo "usage: $0 run NAME [options]"; exit 2; }; shift; run "$@" ;;
  cov) [ $# -eq 2 ] || { echo "usage: $0 cov NAME"; exit 2; }; cov "$2" ;;
  *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
