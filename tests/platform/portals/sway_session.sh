#!/bin/bash
# A headless sway session with the real desktop portals (xdg-desktop-portal with
# its wlroots and GTK backends, PipeWire for the wlroots backend), a native
# Wayland window of one colour, and then one command run inside it. Runs as an
# unprivileged user (sway refuses root); everything lives in the folder given,
# which must be private (0700), and everything started is stopped on exit.
# usage: sway_session.sh FOLDER COLOUR_WINDOW COMMAND...
set -u
T=$1; WINDOW=$2; shift 2
export HOME=$T XDG_RUNTIME_DIR=$T XDG_CONFIG_HOME=$T/config XDG_CURRENT_DESKTOP=sway
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
unset DISPLAY WAYLAND_DISPLAY
pids=()
stop() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap stop EXIT
trap "exit 1" TERM INT
waitfor() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; echo "timed out: $1" >&2; return 1; }

mkdir -p "$T/config/sway"
printf 'output HEADLESS-1 resolution 1280x800 bg #204080 solid_color\ndefault_border none\n' > "$T/config/sway/config"
dbus-daemon --session --address="unix:path=$T/bus" --nofork > "$T/dbus.log" 2>&1 < /dev/null &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$T/bus"
waitfor '[ -S "$T/bus" ]' || exit 1
sway -c "$T/config/sway/config" > "$T/sway.log" 2>&1 < /dev/null &
pids+=($!)
waitfor 'ls "$T" | grep -q "^wayland-[0-9]*$"' || exit 1
export WAYLAND_DISPLAY=$(ls "$T" | grep '^wayland-[0-9]*$' | head -1)
waitfor 'ls "$T"/sway-ipc.*.sock >/dev/null 2>&1' || exit 1
export SWAYSOCK=$(ls "$T"/sway-ipc.*.sock | head -1)
# Services the bus starts on demand see the session too.
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME
pipewire > "$T/pipewire.log" 2>&1 < /dev/null &
pids+=($!)
waitfor '[ -S "$T/pipewire-0" ]' || exit 1
QT_QPA_PLATFORM=wayland "$WINDOW" > "$T/window.log" 2>&1 < /dev/null &
pids+=($!)
waitfor 'swaymsg -t get_tree 2>/dev/null | grep -q "\"name\": \"colour\""' || exit 1
/usr/libexec/xdg-desktop-portal-wlr > "$T/wlr.log" 2>&1 < /dev/null &
pids+=($!)
/usr/libexec/xdg-desktop-portal-gtk > "$T/gtk.log" 2>&1 < /dev/null &
pids+=($!)
owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true; }
waitfor 'owned org.freedesktop.impl.portal.desktop.wlr && owned org.freedesktop.impl.portal.desktop.gtk' || exit 1
/usr/libexec/xdg-desktop-portal > "$T/portal.log" 2>&1 < /dev/null &
pids+=($!)
waitfor 'gdbus introspect --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop 2>/dev/null | grep -q portal.Screenshot' || exit 1
sleep 0.5  # the window's first frame
"$@"
