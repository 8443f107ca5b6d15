#!/usr/bin/env bash
# The package guard over a small build tree that used a CMake file of
# qt6-tools-dev: it passes with the install script as it is and fails,
# naming the package, once the script no longer lists it.
#   package_guard_test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1
scratch=$2
linguist=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools/Qt6LinguistToolsConfig.cmake
[ -f "$linguist" ] || { echo "qt6-tools-dev is not installed: run scripts/install-deps.sh"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/build"
cat >"$scratch/build/build.ninja" <<NINJA
build build.ninja: RERUN_CMAKE | $linguist /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6Config.cmake
build app.o: CXX_COMPILER app.cpp
  FLAGS = -O2
  INCLUDES = -I/usr/include/x86_64-linux-gnu/qt6
build app: CXX_EXECUTABLE_LINKER app.o
  COMMAND = /usr/bin/c++ app.o -o app
NINJA

guard=$source_dir/scripts/check-packages.sh
if ! out=$(bash "$guard" "$scratch/build" 2>&1); then
  echo "the guard refused the install script as it is:"
  echo "$out"
  exit 1
fi

sed 's/ qt6-tools-dev\b//' "$source_dir/scripts/install-deps.sh" >"$scratch/install-deps.sh"
if grep -q qt6-tools-dev "$scratch/install-deps.sh"; then
  echo "could not take qt6-tools-dev out of a copy of the install script"
  exit 1
fi
if out=$(bash "$guard" --install-script "$scratch/install-deps.sh" "$scratch/build" 2>&1); then
  echo "the guard passed an install script without qt6-tools-dev:"
  echo "$out"
  exit 1
fi
if ! grep -q "from qt6-tools-dev," <<<"$out"; then
  echo "the guard failed without naming qt6-tools-dev:"
  echo "$out"
  exit 1
fi
echo "the guard names qt6-tools-dev when the install script leaves it out"
