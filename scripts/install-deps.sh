#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Quick and silent when everything is there.
set -euo pipefail
packages=(
  # build
  cmake g++ ninja-build pkg-config qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxext-dev libxss-dev libxtst-dev libxrandr-dev libturbojpeg0-dev libsdl2-mixer-dev libmpg123-dev libfontconfig-dev libxcb1-dev libxcb-xfixes0-dev
  # Wayland sessions: the client library, its code generator and the protocols' XML
  libwayland-dev wayland-protocols plasma-wayland-protocols
  # tests: X server, window manager, tray, private D-Bus with mocks, network namespaces, sound, images
  xvfb xauth x11-utils x11-xserver-utils openbox trayer dbus dbus-daemon python3-dbusmock python3-dbus
  iproute2 sox libsox-fmt-mp3 libjpeg-turbo-progs desktop-file-utils
  # tests: headless Wayland compositors with their Xwayland, the desktop portals, and a native Wayland client
  mutter xwayland kwin-wayland sway qt6-wayland xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk grim pipewire
  # the accessibility bus and a client of it, as a screen reader sees the windows
  at-spi2-core python3-pyatspi
  # install, package and fuzz: icons drawn from the SVG, manual, validators of
  # the desktop files, the Debian tools, clang with libFuzzer and the sanitizers
  librsvg2-bin man-db groff-base appstream dpkg-dev file lintian clang libclang-rt-14-dev
  # run time: documents and addresses open with the desktop's handler; the toolkit's own texts translated
  xdg-utils qt6-translations-l10n
  # benchmarks
  hyperfine scrot valgrind
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
