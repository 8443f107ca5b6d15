#!/usr/bin/env bash
# Installs what is missing, builds the program for release and makes its
# Debian package in build-package/, then checks the package with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-package
(cd build-package && cpack)
lintian --fail-on error build-package/quillmoor_*.deb
