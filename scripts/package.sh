#!/usr/bin/env bash
# Installs what is missing, builds the program for release and makes its
# Debian package in build-package/, then checks the package with lintian.
# The package's maintainer is the person who makes it, named as Debian's own
# tools take it: DEBFULLNAME and DEBEMAIL.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DEBFULLNAME:-}" ] || [ -z "${DEBEMAIL:-}" ]; then
  echo "package.sh: set DEBFULLNAME and DEBEMAIL to the package maintainer's name and address" >&2
  exit 2
fi
bash scripts/install-deps.sh

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      "-DQUILLMOOR_PACKAGER=$DEBFULLNAME <$DEBEMAIL>"
cmake --build build-package
(cd build-package && cpack)
lintian --fail-on error,warning build-package/quillmoor_*.deb
