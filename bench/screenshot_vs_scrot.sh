#!/usr/bin/env bash
# Compares an in-process screenshot (capture + JPEG quality 85, bench_screenshot)
# with scrot writing the same JPEG as a whole process, on one private 1920x1080
# Xvfb, and prints both medians. Usage: bench/screenshot_vs_scrot.sh [build-dir]
set -euo pipefail

build=${1:-"$(cd "$(dirname "$0")/.." && pwd)/build"}
bench="$build/bench/bench_screenshot"
[ -x "$bench" ] || { echo "build bench_screenshot first: $bench missing" >&2; exit 1; }
for tool in Xvfb scrot hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and tells us which once the server is ready.
exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 1920x1080x24 -nolisten tcp -noreset </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
exec {fd}>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work" XDG_RUNTIME_DIR="$work"

# The benchmark paints the screen first, so scrot encodes the same picture.
"$bench" --benchmark_filter='BM_CaptureAndJpeg85' --benchmark_repetitions=10 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/bench.json" 2>/dev/null

hyperfine -N --warmup 2 --runs 20 --export-json "$work/scrot.json" \
  "scrot -q 85 -o $work/scrot.jpg" >/dev/null

/usr/bin/python3 - "$work/bench.json" "$work/scrot.json" <<'PY'
import json, sys
bench = json.load(open(sys.argv[1]))
median = [b for b in bench["benchmarks"] if b.get("aggregate_name") == "median"][0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[median["time_unit"]]
in_process = median["real_time"] * scale
scrot = json.load(open(sys.argv[2]))["results"][0]["median"] * 1e3
print(f"in-process capture + JPEG 85: median {in_process:.2f} ms")
print(f"scrot -q 85 (whole process):  median {scrot:.2f} ms")
print(f"ratio: {in_process / scrot:.3f} (target <= 0.15)")
PY
