#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target] [build folder]
# Seeds come from fuzz/corpus/<target>; what a run adds is kept in
# <build>/corpus/<target>, so later runs go on from there. A crash, leak,
# timeout or sanitizer report leaves its input in <build>/artifacts/ and makes
# the script fail. The last line per target counts the executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZT_FUZZ=ON \
  "${launcher[@]}" > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)"

mkdir -p "$build/artifacts"
# The readers write their input to a scratch file: keep that in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  program="$build/fuzz/${name}_fuzz"
  if [ ! -x "$program" ]; then
    printf '%-14s %-6s (no such target in this tree)\n' "$name" skipped
    continue
  fi
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/artifacts/$name.log"
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus" "$seeds" > "$log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed+=("$name")
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -5 || true
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-14s %-6s %12s executions in %ss, corpus %s files\n' "$name" "$result" "${runs:-?}" "$seconds" \
    "$(find "$corpus" -type f | wc -l)"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs and logs in $build/artifacts/)"
  exit 1
fi
