#!/bin/bash
# Builds the store-reader fuzz targets with clang + libFuzzer + ASan in build/fuzz and runs
# each for SECONDS (default 120). Crash inputs are copied to the target's data folder
# (tests/engine/data/ for the stores, tests/editor/data/ for level files), where the
# regression tests feed them to the readers. Not part of CI.
#   scripts/fuzz.sh [seconds] [target...]     targets: prefs_reader savefile_reader level_reader
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-120}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(prefs_reader savefile_reader level_reader)

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DSTICKDUEL_FUZZ=ON -DSTICKDUEL_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer" >/dev/null
for t in "${targets[@]}"; do cmake --build build/fuzz -j6 --target "fuzz_$t"; done

status=0
for t in "${targets[@]}"; do
  data=tests/engine/data
  [ "$t" = level_reader ] && data=tests/editor/data
  corpus=build/fuzz/corpus-$t
  crashes=build/fuzz/crashes-$t
  mkdir -p "$corpus" "$crashes"
  echo "== fuzz_$t for ${secs}s"
  # The regression inputs seed the corpus (read only); new finds go to $corpus.
  ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_"$t" "$corpus" "$data" \
    -max_total_time="$secs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$crashes/" -print_final_stats=1 2>&1 | tail -n 25 || status=1
  for f in "$crashes"/*; do
    [ -f "$f" ] || continue
    dest=$data/fuzz-$t-$(sha1sum "$f" | cut -c1-12)
    cp "$f" "$dest"
    echo "crash input kept as $dest"
    status=1
  done
done
exit $status
