#!/usr/bin/env bash
# Launch times and memory of Zentor Timer against floors measured in the same
# run, on one private Xvfb (a prepared configuration, never a first run):
#  - to the main window, against a minimal Qt Widgets program built here;
#  - a scheme named on the command line, to its countdown window, against the
#    same floor;
#  - to the main window with a full data folder (1,000 saved schemes, 1,000
#    entries in each history, every favourite time of the day), against the
#    same launch with an empty data folder.
# Each time is from exec until the window is mapped; the cases take turns, one
# launch of each per round. The resident memory is read 5 s after one more
# launch of each case.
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

# launch <class> <title> <nth> <program> [argument]: starts the program and
# waits until the nth window of the class is mapped (with that title, unless
# empty); leaves the pid in $app and the milliseconds in $ms. map-time takes
# the mapping from the X server's events; polling with xwininfo would take the
# CPU the measured program needs.
launch() {
  local class=$1 title=$2 nth=$3
  shift 3
  read -r ms app < <("$work/map-time" "$class" "$title" "$nth" "$@")
}
end_app() { kill "$app"; while kill -0 "$app" 2>/dev/null; do sleep 0.01; done; app=""; }
case_launch() {
  case $1 in
    floor) use_home empty; launch minimal-qt "Minimal Qt" 1 "$work/minimal-qt" ;;
    app) use_home empty; launch zentor-timer "Zentor Timer" 1 "$bin" ;;
    run) use_home empty; launch zentor-timer "" 2 "$bin" hour ;;
    full) use_home full; launch zentor-timer "Zentor Timer" 1 "$bin" ;;
  esac
}

# The cases take turns in every round, so that a slow phase of the machine
# (which moves the floor by 10-20 % on a small VM) falls on all of them alike
# rather than on whichever case ran then. The memory is read in a last round.
cases=(floor app run full)
for _ in $(seq "$runs"); do
  for c in "${cases[@]}"; do
    case_launch "$c"
    end_app
    echo "$c $ms" >> "$work/times"
  done
done
declare -A median low high rss image
for c in "${cases[@]}"; do
  sorted=($(awk -v c="$c" '$1 == c {print $2}' "$work/times" | sort -n))
  median[$c]=${sorted[$(( runs / 2 ))]} low[$c]=${sorted[0]} high[$c]=${sorted[$(( runs - 1 ))]}
  case_launch "$c"
  sleep 5
  rss[$c]=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
  # The window's picture, shared with the X server through memory, grows with
  # the window: the floor's window is a fraction of the main window's size.
  image[$c]=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {img = ($6 == "/memfd:xorg")} /^Rss:/ && img {s += $2} END {print s + 0}' \
    "/proc/$app/smaps")
  end_app
done

report() {  # label case
  printf '%-40s %5s ms (min %s, max %s), %3s MB resident 5 s later\n' "$1:" "${median[$2]}" "${low[$2]}" "${high[$2]}" "$(( ${rss[$2]} / 1024 ))"
}
report "minimal Qt program, main window" floor
report "zentor-timer, main window" app
report "zentor-timer hour, countdown window" run
report "zentor-timer, main window, full data" full
awk -v a="${median[app]}" -v f="${median[floor]}" -v r="${median[run]}" -v d="${median[full]}" -v ar="${rss[app]}" -v fr="${rss[floor]}" \
    -v ai="${image[app]}" -v fi="${image[floor]}" 'BEGIN {
  printf "ratios: launch %.2f x (target <= 1.25), scheme to countdown %.2f x (target <= 1.25), memory %.2f x (target <= 1.3)\n", a / f, r / f, ar / fr
  printf "        full data folder %.2f x the empty one (target <= 1.1)\n", d / a
  printf "        memory without the windows\047 shared pictures (%d and %d KB): %.2f x\n", ai, fi, (ar - ai) / (fr - fi) }'
