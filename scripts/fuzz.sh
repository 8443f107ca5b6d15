#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz, apart from the gcc builds,
# and runs each for a bounded time on its committed corpus (fuzz/corpus/NAME):
# the seconds given (5 when none). Inputs found on the way are kept in
# build-fuzz/corpus, never in the committed corpus; an input that breaks a
# property is written to build-fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUILLMOOR_FUZZ=ON >/dev/null
ninja -C build-fuzz

for program in build-fuzz/fuzz/*_fuzz; do
  target=$(basename "$program" _fuzz)
  found=build-fuzz/corpus/$target
  mkdir -p "$found"
  echo "fuzzing $target for ${seconds}s"
  if ! "$program" -max_total_time="$seconds" -artifact_prefix=build-fuzz/ \
      "$found" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1; then
    tail -n 40 "build-fuzz/$target.log"
    exit 1
  fi
done
