#!/usr/bin/env bash
# What a running countdown costs, against the floor of a minimal Qt 6 program
# that updates a label once a second, both on one private Xvfb: CPU time
# (user+sys) and context switches per second of the whole process over 60 s
# after a 5 s settle; then the firing error of a task due at a clock time 30 s
# ahead (the moment a mocked logind receives PowerOff against the set time).
# The window mode of the counting task is the third argument: 0 the countdown
# window, 1 minimised to the taskbar, 2 in the tray, 3 hidden.
# Targets: CPU <= 1.1 x the floor, <= 3 context switches per second. The
# firing comes one to two seconds before the set clock time by design (the
# tick at activation counts the first second); outside that band it is late
# or early. Usage: bench/countdown_cost.sh [build-dir] [seconds] [mode]
set -euo pipefail
build="${1:-build}"
window="${2:-60}"
mode="${3:-0}"
settle=5
bin="$(cd "$build" && pwd)/bin/zentor-timer"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# The floor: a label that shows the time, updated by a one-second timer.
cat > "$work/floor.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label;
    label.resize(284, 160);
    label.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &label, [&] { label.setText(QTime::currentTime().toString()); });
    timer.start(1000);
    return app.exec();
}
CPP
g++ -std=c++17 -O2 -fPIC "$work/floor.cpp" -o "$work/floor" $(pkg-config --cflags --libs Qt6Widgets)

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work" \
       DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset XDG_SESSION_ID

# A private system bus with a mocked logind.
dbus-daemon --session --address="unix:path=$work/system.sock" --nofork >/dev/null 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system.sock"
for _ in $(seq 100); do [ -S "$work/system.sock" ] && break; sleep 0.05; done
/usr/bin/python3 -m dbusmock --system -t logind -l "$work/logind.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  gdbus introspect --system -d org.freedesktop.login1 -o /org/freedesktop/login1 >/dev/null 2>&1 && break
  sleep 0.05
done

data="$XDG_DATA_HOME/zentor-tools/Zentor Timer"
mkdir -p "$data/Config" "$data/Schema"
cp "$(dirname "$bin")/Data/000001.dat.en" "$data/Config/000001.cfg"
scheme() {  # name action-lines condition-code time
  printf '%s\r\n' "${@:2}" > "$data/Schema/$1.sch"
}
scheme hour "00000110" "000002An hour" "0000102" "00001101:00:00:001" \
  "0000150" "0000160" "000020$mode" "0000211" "0000300"

# CPU time (nanoseconds on a processor, from schedstat, finer than the clock
# ticks of /proc/PID/stat) and context switches of every thread of a process,
# as "tid count" lines, so that a pooled thread ending inside the window does
# not take its earlier share out of the sum.
thread_cpu() {
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" '{print tid, $1}' "$t/schedstat" 2>/dev/null || true
  done
}
thread_switches() {
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" '/ctxt_switches/ {s += $2} END {print tid, s}' "$t/status" 2>/dev/null || true
  done
}
# between <before-file> <after-file>: what the threads alive at the end did
# since the first snapshot (all of it for threads started in between).
between() {
  awk 'NR == FNR {start[$1] = $2; next} {s += $2 - ($1 in start ? start[$1] : 0)} END {printf "%d\n", s}' "$1" "$2"
}

"$bin" hour >/dev/null 2>&1 &
app=$!; pids+=($app)
"$work/floor" >/dev/null 2>&1 &
floor=$!; pids+=($floor)
sleep "$settle"
thread_cpu $app > "$work/ac1"; thread_switches $app > "$work/a1"; thread_cpu $floor > "$work/fc1"; thread_switches $floor > "$work/f1"
sleep "$window"
thread_cpu $app > "$work/ac3"; thread_switches $app > "$work/a3"; thread_cpu $floor > "$work/fc3"; thread_switches $floor > "$work/f3"
kill $app $floor
awk -v a="$(between "$work/ac1" "$work/ac3")" -v f="$(between "$work/fc1" "$work/fc3")" \
    -v as="$(between "$work/a1" "$work/a3")" -v fs="$(between "$work/f1" "$work/f3")" -v hz=1e9 -v w="$window" -v m="$mode" 'BEGIN {
  printf "countdown (1 h AfterDelay, mode %d): CPU %.3f s over %d s, %.2f context switches/s\n", m, a / hz, w, as / w
  printf "floor (Qt label, 1 s timer):        CPU %.3f s over %d s, %.2f context switches/s\n", f / hz, w, fs / w
  if (f > 0) printf "CPU ratio: %.2f x the floor (target <= 1.1)\n", a / f
  else printf "CPU ratio: the floor used no CPU\n"
}'

# Firing error: a forced shut down at a clock time 30 s ahead.
target=$(( $(date +%s) + 30 ))
scheme attime "0000011" "0000020" "0000030" "0000101" "000011$(date -d "@$target" +%H:%M:%S):000" \
  "0000150" "0000160" "0000200" "0000211" "0000300"
"$bin" attime >/dev/null 2>&1 &
app=$!; pids+=($app)
for _ in $(seq 450); do awk '$2 == "PowerOff" {f = 1} END {exit !f}' "$work/logind.log" 2>/dev/null && break; sleep 0.1; done
fired=$(awk '$2 == "PowerOff" {print $1; exit}' "$work/logind.log")
if [ -n "$fired" ]; then
  awk -v f="$fired" -v t="$target" 'BEGIN { printf "firing error of a 30 s AtTime task: %+.3f s (expected between -2 and -1 s)\n", f - t }'
else
  echo "firing error of a 30 s AtTime task: logind received no PowerOff within 45 s"
fi
