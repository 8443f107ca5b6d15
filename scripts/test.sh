#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer, checking the
# formatting and clang-tidy's warnings in between; then each fuzz target for a
# few seconds on its corpus; then checks the desktop entry and the AppStream
# metainfo; last, that every Debian package the builds used comes with the
# install script, so that a fresh machine builds what this one built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The builds are the presets of CMakePresets.json; compiler warnings fail
# them. The plain build's compile commands also serve the style check.
for preset in plain sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = plain ]; then
    bash scripts/check-style.sh build-test-plain
  fi
done

bash scripts/fuzz.sh 5
desktop-file-validate data/org.quillmoor.Quillmoor.desktop
appstreamcli validate --no-net data/org.quillmoor.Quillmoor.metainfo.xml
bash scripts/check-packages.sh build-test-plain build-test-sanitize build-fuzz
