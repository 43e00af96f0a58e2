#!/usr/bin/env bash
# Starts the program on the desktop; without a display, on a private Xvfb.
set -euo pipefail
bin="$1"; shift || true
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: starting on a virtual X server (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" "$bin" "$@"
