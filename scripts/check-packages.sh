#!/usr/bin/env bash
# Fails, naming the package, when a configured build used a file from a Debian
# package that the install script neither lists nor pulls in through the
# dependencies of a listed package: such a build works on this machine and
# stops on a fresh one.
#   check-packages.sh [--install-script FILE] BUILD_DIR...
# What a build used is read from its own tree: the CMake files that
# build.ninja re-runs CMake for, the absolute /usr paths in its commands and
# the headers its objects were compiled from (ninja's dependency log).
set -euo pipefail

install_script=$(dirname "$0")/install-deps.sh
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --install-script) install_script=$2; shift 2 ;;
    *) builds+=("$1"); shift ;;
  esac
done
if [ ${#builds[@]} -eq 0 ]; then
  echo "check-packages: name at least one configured build folder" >&2
  exit 2
fi

listed=$(bash "$install_script" --list)

# Every package apt visits from the listed ones (Depends and Pre-Depends, all
# the way down), and the required set that every Debian machine has.
closure=$(
  {
    # shellcheck disable=SC2086  # one word per package
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
      --no-replaces --no-enhances $listed 2>/dev/null | grep -v '^ ' || true
    dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' |
      awk '$2 == "yes" || $3 == "required" { print $1 }'
  } | sed 's/:.*//; s/^<//; s/>$//' | sort -u
)

used_files() {
  local build=$1
  [ -f "$build/build.ninja" ] || {
    echo "check-packages: $build has no build.ninja" >&2
    return 2
  }
  {
    grep -m1 '^build build.ninja: RERUN_CMAKE' "$build/build.ninja" | tr ' ' '\n'
    grep -E '^ *(COMMAND|LINK_LIBRARIES|LINK_PATH|FLAGS|INCLUDES|DEFINES) = ' "$build/build.ninja" |
      grep -oE '/usr/[^ ;"]+'
    ninja -C "$build" -t deps 2>/dev/null | grep -oE '^ +/usr/[^ ]+' || true
    if [ -f "$build/CMakeCache.txt" ]; then
      sed -n 's/^CMAKE_[A-Z_]*COMPILER[A-Z_]*:[A-Z]*=\(\/usr\/.*\)/\1/p' "$build/CMakeCache.txt"
    fi
  } | sed 's/^ *//; s/^-[IL]//' | grep '^/usr/' | sort -u
}

files=$(for build in "${builds[@]}"; do used_files "$build"; done | sort -u)

# A file counts under its own name and the one its links lead to; on a merged
# /usr a package may record /lib where the build named /usr/lib.
candidates=$(mktemp)
trap 'rm -f "$candidates"' EXIT
while IFS= read -r file; do
  [ -f "$file" ] || continue
  for name in "$file" "$(readlink -f "$file")"; do
    echo "$name"
    case "$name" in /usr/lib/* | /usr/bin/* | /usr/sbin/*) echo "${name#/usr}" ;; esac
  done
done <<<"$files" | sort -u >"$candidates"

# One pass over dpkg's file lists maps each file to its package.
owners=$(grep -HFxf "$candidates" /var/lib/dpkg/info/*.list 2>/dev/null |
  sed -E 's|^/var/lib/dpkg/info/([^:]+)(:[^.]+)?\.list:(.*)$|\1 \3|' | sort -u -k1,1 || true)

missing=0
while read -r package example; do
  [ -n "$package" ] || continue
  if ! grep -qxF "$package" <<<"$closure"; then
    echo "check-packages: the build used $example from $package, which $install_script does not install"
    missing=$((missing + 1))
  fi
done <<<"$owners"
if [ "$missing" -gt 0 ]; then
  echo "check-packages: add the package(s) above to $install_script: a fresh machine lacks them" >&2
  exit 1
fi
echo "check-packages: every package the build used comes with $install_script"
