#!/usr/bin/env bash
# The watch's user service, naming the built program, passes systemd's own
# check as an instance for a folder; skipped (77) where systemd is missing.
#   watch_unit_test.sh UNIT_TEMPLATE PROGRAM SCRATCH_DIR
set -euo pipefail
template=$1
program=$2
scratch=$3
if ! command -v systemd-analyze >/dev/null; then
  echo "systemd-analyze is not installed: the service is not checked"
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
unit="$scratch/quillmoor-watch@srv-photos-inbox.service"
sed "s#@QUILLMOOR_WATCH_PROGRAM@#$program#" "$template" >"$unit"
grep -q "ExecStart=$program --watch %f " "$unit"
if ! said=$(XDG_RUNTIME_DIR=$scratch/runtime systemd-analyze verify --man=no --user "$unit" 2>&1) ||
    [ -n "$said" ]; then
  echo "systemd-analyze verify found fault with the service:"
  echo "$said"
  exit 1
fi
echo "the watch's service passes systemd-analyze verify"
