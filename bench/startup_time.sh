#!/usr/bin/env bash
# Launch times and memory of Zentor Timer against floors measured in the same
# run, on one private Xvfb (a prepared configuration, never a first run):
#  - to the main window, against a minimal Qt Widgets program built here;
#  - a scheme named on the command line, to its countdown window, against the
#    same floor;
#  - to the main window with a full data folder (1,000 saved schemes, 1,000
#    entries in each history, every favourite time of the day), against the
#    same launch with an empty data folder.
# Each time is from exec until the window is mapped; the resident memory is
# read 5 s after the last launch of each case.
# Targets: launch <= 1.25 x the floor (main window and scheme), memory <= 1.3 x
# the floor, full data folder <= 1.1 x the empty one.
# Usage: bench/startup_time.sh [build-dir] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-10}"
bin="$(cd "$build" && pwd)/bin/zentor-timer"
work=$(mktemp -d)
cleanup() { [ -n "${app:-}" ] && kill "$app" 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# The floor: the least a real window shows, a title, a line of text and a
# button (an empty window would skip loading the fonts, which any window with
# text pays for).
cat > "$work/minimal.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Minimal Qt"));
    auto* central = new QWidget(&w);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Minimal Qt Widgets program")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    w.setCentralWidget(central);
    w.show();
    return app.exec();
}
CPP
g++ -O2 -fPIC -std=c++20 "$work/minimal.cpp" -o "$work/minimal-qt" $(pkg-config --cflags --libs Qt6Widgets)
g++ -O2 -std=c++20 "$(dirname "$0")/map_time.cpp" -o "$work/map-time" $(pkg-config --cflags --libs xcb)

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb

# home <name>: a home folder whose data folder holds the configuration only.
home() {
  local data="$work/$1/.local/share/zentor-tools/Zentor Timer"
  mkdir -p "$data/Config" "$data/Schema"
  cp "$(dirname "$bin")/Data/000001.dat.en" "$data/Config/000001.cfg"
  echo "$data"
}
use_home() { export HOME="$work/$1" XDG_DATA_HOME="$work/$1/.local/share"; }
# A scheme counting an hour down to a message.
scheme() { printf '%s\r\n' "00000110" "000002An hour" "0000102" "00001101:00:00:001" \
             "0000150" "0000160" "0000200" "0000211" "0000300" > "$1"; }

empty=$(home empty)
scheme "$empty/Schema/hour.sch"
full=$(home full)
for i in $(seq -w 1000); do scheme "$full/Schema/Scheme $i.sch"; done
for f in 000010 000011 000012 000014 000015; do
  for i in $(seq -w 1000); do printf '/home/user/Documents/entry %s of history %s\r\n' "$i" "$f"; done > "$full/Config/$f.cfg"
done
for h in $(seq -w 0 23); do for m in $(seq -w 0 59); do printf '%s:%s:00\r\n' "$h" "$m"; done; done > "$full/Config/000004.cfg"

# measure <class> <title> <nth> <program> [argument]: the nth window of the
# class mapped (with that title, unless empty); prints "median_ms rss_kb min_ms max_ms"
# map-time reports the mapping from the X server's events; polling with
# xwininfo would take the CPU the measured program needs.
measure() {
  local class=$1 title=$2 nth=$3 times=() rss=0 ms pid
  shift 3
  for i in $(seq "$runs"); do
    read -r ms pid < <("$work/map-time" "$class" "$title" "$nth" "$@")
    times+=("$ms")
    app=$pid
    if [ "$i" -eq "$runs" ]; then
      sleep 5
      rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
    fi
    kill "$app"
    while kill -0 "$app" 2>/dev/null; do sleep 0.01; done
    app=""
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "${sorted[$(( runs / 2 ))]} $rss ${sorted[0]} ${sorted[$(( runs - 1 ))]}"
}
report() {  # label median rss min max
  printf '%-40s %5s ms (min %s, max %s), %3s MB resident 5 s later\n' "$1:" "$2" "$4" "$5" "$(( $3 / 1024 ))"
}

use_home empty
read -r floor_ms floor_rss floor_min floor_max < <(measure minimal-qt "Minimal Qt" 1 "$work/minimal-qt")
read -r app_ms app_rss app_min app_max < <(measure zentor-timer "Zentor Timer" 1 "$bin")
read -r run_ms run_rss run_min run_max < <(measure zentor-timer "" 2 "$bin" hour)
use_home full
read -r full_ms full_rss full_min full_max < <(measure zentor-timer "Zentor Timer" 1 "$bin")

report "minimal Qt program, main window" "$floor_ms" "$floor_rss" "$floor_min" "$floor_max"
report "zentor-timer, main window" "$app_ms" "$app_rss" "$app_min" "$app_max"
report "zentor-timer hour, countdown window" "$run_ms" "$run_rss" "$run_min" "$run_max"
report "zentor-timer, main window, full data" "$full_ms" "$full_rss" "$full_min" "$full_max"
awk -v a="$app_ms" -v f="$floor_ms" -v r="$run_ms" -v d="$full_ms" -v ar="$app_rss" -v fr="$floor_rss" 'BEGIN {
  printf "ratios: launch %.2f x (target <= 1.25), scheme to countdown %.2f x (target <= 1.25), memory %.2f x (target <= 1.3)\n", a / f, r / f, ar / fr
  printf "        full data folder %.2f x the empty one (target <= 1.1)\n", d / a }'
