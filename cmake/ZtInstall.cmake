# Desktop integration of an installed program: the desktop entry, the icon in
# the hicolor theme (the PNG sizes are drawn from the one SVG at build time),
# the AppStream data, the man page and the documents a package carries. The
# program and its Lang/, Data/ and Help/ folders are installed by app/.
set(ZT_APP_ID "org.zentortools.ZentorTimer")
set(ZT_HOMEPAGE "https://zentor-tools.example.org/timer" CACHE STRING
  "Home page named by the package and the AppStream data")
set(ZT_PACKAGE_CONTACT "zentor-tools <timer@zentor-tools.example.org>" CACHE STRING
  "Maintainer of the Debian package, as name <address>")
set(ZT_RELEASE_DATE "2026-12-14")
set(ZT_RELEASE_DATE_RFC2822 "Mon, 14 Dec 2026 12:00:00 +0000")
set(ZT_ICON_SIZES 16 22 24 32 48 64 128 256 512)

find_program(ZT_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZT_GZIP gzip REQUIRED)

set(_pkg_src "${PROJECT_SOURCE_DIR}/packaging")
set(_pkg_out "${PROJECT_BINARY_DIR}/packaging")
configure_file("${_pkg_src}/${ZT_APP_ID}.metainfo.xml.in" "${_pkg_out}/${ZT_APP_ID}.metainfo.xml" @ONLY)
configure_file("${_pkg_src}/zentor-timer.1.in" "${_pkg_out}/zentor-timer.1" @ONLY)
configure_file("${_pkg_src}/changelog.in" "${_pkg_out}/changelog" @ONLY)

set(_generated "")
foreach(_size IN LISTS ZT_ICON_SIZES)
  set(_png "${_pkg_out}/icons/${_size}x${_size}/zentor-timer.png")
  add_custom_command(OUTPUT "${_png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_pkg_out}/icons/${_size}x${_size}"
    COMMAND "${ZT_RSVG_CONVERT}" -w ${_size} -h ${_size} -o "${_png}" "${_pkg_src}/zentor-timer.svg"
    DEPENDS "${_pkg_src}/zentor-timer.svg"
    COMMENT "Drawing the ${_size}x${_size} icon" VERBATIM)
  list(APPEND _generated "${_png}")
  install(FILES "${_png}" DESTINATION "share/icons/hicolor/${_size}x${_size}/apps")
endforeach()
# Debian keeps manuals and change logs compressed, without a time stamp (-n),
# so that the package is the same each time it is built.
foreach(_doc zentor-timer.1 changelog)
  add_custom_command(OUTPUT "${_pkg_out}/${_doc}.gz"
    COMMAND "${ZT_GZIP}" -9nkf "${_pkg_out}/${_doc}"
    DEPENDS "${_pkg_out}/${_doc}" VERBATIM)
  list(APPEND _generated "${_pkg_out}/${_doc}.gz")
endforeach()
add_custom_target(zt_desktop_files ALL DEPENDS ${_generated})

install(FILES "${_pkg_src}/${ZT_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${_pkg_out}/${ZT_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${_pkg_src}/zentor-timer.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${_pkg_out}/zentor-timer.1.gz" DESTINATION share/man/man1)
install(FILES "${_pkg_out}/changelog.gz" "${_pkg_src}/copyright" DESTINATION share/doc/zentor-timer)
