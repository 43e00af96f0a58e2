# The Debian package (cpack -G DEB, or `make deb`): everything `cmake --install`
# puts below /usr, with the library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zentor-timer")
set(CPACK_PACKAGE_VENDOR "zentor-tools")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZT_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# Documents, addresses and the lock command open through the desktop's handler;
# the toolkit's own dialog texts come translated.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# The windows' SVG icons are drawn by Qt's SVG plugins, and sound, MP3 checks
# and JPEG screenshots by libraries opened on first use; the program loads all
# of them at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libsdl2-2.0-0, libsdl2-mixer-2.0-0, libmpg123-0, libturbojpeg0")
# CPack puts the summary first and indents the rest; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zentor Timer performs one chosen action when one chosen condition is met.
The actions: shut down, restart, log off, suspend, hibernate or lock the
computer; show a message or play a sound; run or close a program; press keys
or click the mouse; save a screenshot, run a stopwatch, keep the screen saver
off. The conditions: a clock time, a delay, a period without input (once or
repeatedly), a fixed cycle, the processor load or the network traffic
staying below or above a threshold, or the end of a watched program.

A countdown window and a tray icon show the run, a password can protect it,
and tasks can be saved as schemes and started from shortcuts or the command
line. It runs on X11, also through XWayland on a Wayland session.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shutdown timer: one action when one condition is met")
include(CPack)
