#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer; then each
# fuzz target for a few seconds on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for build in plain sanitize; do
  dir=build-test-$build
  option=OFF
  [ "$build" = sanitize ] && option=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_SANITIZE=$option
  ninja -C "$dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done

bash scripts/fuzz.sh 5
