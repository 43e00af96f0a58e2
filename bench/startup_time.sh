#!/usr/bin/env bash
# Time from exec to the main window being mapped, and the resident memory 5 s
# later, for Zentor Timer (prepared configuration, not a first run) and for a
# minimal Qt Widgets program built here as the floor, on one private Xvfb.
# Targets: launch <= 1.5 x the floor, memory <= 1.6 x the floor.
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

# measure <program> <window title> <class>: prints "median_ms rss_kb"
measure() {
  local program=$1 title=$2 class=$3 times=() rss=0
  for i in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    app=$!
    until xwininfo -root -children 2>/dev/null | grep -q "\"$title\": (\"$class\""; do sleep 0.005; done
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    if [ "$i" -eq "$runs" ]; then
      sleep 5
      rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
    fi
    kill "$app"; wait "$app" 2>/dev/null || true; app=""
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "${sorted[$(( runs / 2 ))]} $rss ${sorted[0]} ${sorted[$(( runs - 1 ))]}"
}

read -r floor_ms floor_rss floor_min floor_max < <(measure "$work/minimal-qt" "Minimal Qt" "minimal-qt")
read -r app_ms app_rss app_min app_max < <(measure "$bin" "Zentor Timer" "zentor-timer")
echo "minimal Qt program: main window after ${floor_ms} ms (min ${floor_min}, max ${floor_max}), $(( floor_rss / 1024 )) MB resident 5 s later"
echo "zentor-timer:       main window after ${app_ms} ms (min ${app_min}, max ${app_max}), $(( app_rss / 1024 )) MB resident 5 s later"
awk -v a="$app_ms" -v f="$floor_ms" -v ar="$app_rss" -v fr="$floor_rss" 'BEGIN {
  printf "ratios: launch %.2f x (target <= 1.5), memory %.2f x (target <= 1.6)\n", a / f, ar / fr }'
