#!/usr/bin/env bash
# Time from process start to the main window being mapped, and the memory the
# program then holds, on a private Xvfb with a prepared configuration (not a
# first run). Usage: bench/startup_time.sh [build-dir] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-10}"
bin="$(cd "$build" && pwd)/bin/zentor-timer"
work=$(mktemp -d)
cleanup() { [ -n "${app:-}" ] && kill "$app" 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" DBUS_SESSION_BUS_ADDRESS=disabled: \
       DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb
config="$XDG_DATA_HOME/zentor-tools/Zentor Timer/Config"
mkdir -p "$config"
cp "$(dirname "$bin")/Data/000001.dat.en" "$config/000001.cfg"

times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$bin" >/dev/null 2>&1 &
  app=$!
  until xwininfo -root -children 2>/dev/null | grep -q '"Zentor Timer": ("zentor-timer"'; do sleep 0.005; done
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  [ "$i" -eq "$runs" ] && rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
  kill "$app"; wait "$app" 2>/dev/null || true; app=""
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "time to main window: median ${sorted[$(( runs / 2 ))]} ms (min ${sorted[0]}, max ${sorted[$(( runs - 1 ))]}, $runs runs)"
echo "resident memory with the main window shown: $(( rss / 1024 )) MB"
