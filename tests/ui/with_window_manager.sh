#!/usr/bin/env bash
# Runs a test program on a screen of its own with a window manager that
# draws frames and places windows, as on a desktop:
#   with_window_manager.sh WIDTHxHEIGHT SCALE PROGRAM [ARGUMENTS...]
# Where no such screen can start (Xvfb or openbox missing or failing), it
# says why and ends with status 77, which the test runner counts as skipped.
set -u
size=$1 scale=$2
shift 2

skip() {
  echo "skipped: $1"
  exit 77
}
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

scratch=$(mktemp -d)
cleanup() {
  [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and names it on the descriptor it is given.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 50); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || skip "Xvfb did not start: $(head -c 200 "$scratch/xvfb.log")"
export DISPLAY=":$(cat "$scratch/display")"

HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# A window manager that runs names itself on the root window.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  skip "openbox did not start: $(head -c 200 "$scratch/openbox.log")"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$@"
