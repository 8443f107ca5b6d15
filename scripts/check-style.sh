#!/usr/bin/env bash
# Fails on a source file that clang-format would change and on any warning of
# clang-tidy (the checks in .clang-tidy), read from the compile commands of a
# configured build. Usage: scripts/check-style.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
[ -f "$build_dir/compile_commands.json" ] || { echo "no compile_commands.json in $build_dir" >&2; exit 2; }

# Every C++ source outside the build folders; the letter-case table is
# generated, and formatted as its generator writes it.
mapfile -t sources < <(find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | grep -v '^\./core/letter_case_table\.cpp$' | sort)

status=0
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "clang-format: run clang-format -i on the files above" >&2
  status=1
fi

# The translation units of the project itself, not the generated ones in the
# build folder.
mapfile -t units < <(grep -o '"file": "[^"]*"' "$build_dir/compile_commands.json" |
  sed 's/^"file": "\(.*\)"$/\1/' | grep -v "^$build_dir/" | sort -u)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\0' "${units[@]}" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build_dir" --quiet --warnings-as-errors='*' \
    >"$log" 2>&1 || status=1
if grep -q 'warning:\|error:' "$log"; then
  grep '\(warning\|error\):' "$log" | sort -u >&2
  echo "clang-tidy: fix the warnings above" >&2
  status=1
fi
exit $status
