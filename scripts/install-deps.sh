#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, fuzzing and
# packaging need, only those that are missing; via sudo when not run as root.
# With --list it only prints the packages, one a line.
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev qt6-base-dev libgl-dev
          fonts-dejavu-core fonts-liberation xauth xvfb locales-all clang libclang-rt-14-dev llvm-14
          dosfstools exfatprogs fusefat exfat-fuse fuse3 mount libfuse3-dev pkgconf
          clang-format clang-tidy
          desktop-file-utils appstream dpkg-dev file lintian qt6-l10n-tools qt6-tools-dev
          libqt6svg6 xdg-utils openbox x11-utils)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
