#!/usr/bin/env bash
# Instructions executed from exec until the main window (or, given a scheme,
# its countdown window) is mapped, counted by callgrind on a private Xvfb with
# a prepared configuration. Unlike wall-clock times the count does not move
# when the machine is busy, so it shows what a change to start-up buys.
# The profile is dumped the moment the window is mapped, then the program is
# ended; KEEP=folder keeps the callgrind files for callgrind_annotate. FULL=1
# fills the data folder first as bench/startup_time.sh does for its full case
# (1,000 schemes, 1,000 entries in each history, every favourite time).
# Usage: bench/launch_profile.sh [build-dir] [scheme]
set -euo pipefail
build="${1:-build}"
scheme="${2:-}"
bin="$(cd "$build" && pwd)/bin/zentor-timer"
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" DBUS_SESSION_BUS_ADDRESS=disabled: \
       DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb
data="$XDG_DATA_HOME/zentor-tools/Zentor Timer"
mkdir -p "$data/Config" "$data/Schema"
cp "$(dirname "$bin")/Data/000001.dat.en" "$data/Config/000001.cfg"
title="Zentor Timer"
if [ -n "${FULL:-}" ]; then
  for i in $(seq -w 1000); do
    printf '%s\r\n' "00000110" "000002An hour" "0000102" "00001101:00:00:001" \
      "0000150" "0000160" "0000200" "0000211" "0000300" > "$data/Schema/Scheme $i.sch"
  done
  for f in 000010 000011 000012 000014 000015; do
    for i in $(seq -w 1000); do printf '/home/user/Documents/entry %s of history %s\r\n' "$i" "$f"; done > "$data/Config/$f.cfg"
  done
  for h in $(seq -w 0 23); do for m in $(seq -w 0 59); do printf '%s:%s:00\r\n' "$h" "$m"; done; done > "$data/Config/000004.cfg"
fi
if [ -n "$scheme" ]; then
  printf '%s\r\n' "00000110" "000002An hour" "0000102" "00001101:00:00:001" \
    "0000150" "0000160" "0000200" "0000211" "0000300" > "$data/Schema/$scheme.sch"
fi

g++ -O2 -std=c++20 "$(dirname "$0")/map_time.cpp" -o "$work/map-time" $(pkg-config --cflags --libs xcb)
# The dump is asked for when the window is mapped, as the X server reports it.
# A scheme's countdown window is the second top-level of the program mapped,
# after the main window.
nth=1 wanted="$title"
if [ -n "$scheme" ]; then nth=2 wanted=""; fi
read -r _ app < <("$work/map-time" zentor-timer "$wanted" "$nth" valgrind --tool=callgrind \
  --callgrind-out-file="$work/callgrind.out.%p" --log-file="$work/valgrind.log" "$bin" ${scheme:+"$scheme"})
callgrind_control -d "$app" >/dev/null
sleep 1
kill "$app"
while kill -0 "$app" 2>/dev/null; do sleep 0.05; done
app=""
first=$(ls "$work"/callgrind.out.*.1 2>/dev/null | head -1)
[ -n "$first" ] || { echo "no profile dumped" >&2; cat "$work/valgrind.log" >&2; exit 1; }
total=$(awk '/^summary:/ {print $2}' "$first")
echo "instructions to the window: $total ($(awk -v t="$total" 'BEGIN {printf "%.1f", t / 1e6}') M)"
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP"; cp "$work"/callgrind.out.* "$KEEP"/; fi
