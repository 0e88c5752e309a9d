# SPDX-License-Identifier: GPL-3.0-or-later
# The game's icon in every size the desktop asks for, its desktop entry, metadata and manual page, and the
# install rules: the game only (tests, the runner and benchmarks stay in the build tree), the program where
# Debian keeps games and its charts module in a folder of its own, which needs no ldconfig. `make package`
# turns these into the Debian package (debian/rules).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_SVG ${CMAKE_SOURCE_DIR}/data/icons/deltsar.svg)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_SIZES 16 24 32 48 64 128 256)
set(ICON_PNGS)
foreach(size ${ICON_SIZES})
  set(png ${ICON_DIR}/deltsar-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON_SVG} -o ${png}
    DEPENDS ${ICON_SVG} VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME deltsar.png)
endforeach()

# The window icon is the same picture, built into the game.
qt_add_resources(deltsar window_icon PREFIX /icons BASE ${ICON_DIR} FILES ${ICON_PNGS})

# The one name the desktop knows the game by: its desktop entry, its metadata, its window's class.
set(DELTSAR_APP_ID org.example.deltsar)
target_compile_definitions(deltsar PRIVATE DELTSAR_APP_ID="${DELTSAR_APP_ID}")

install(TARGETS deltsar RUNTIME DESTINATION games)
install(TARGETS deltsar-charts LIBRARY DESTINATION lib/deltsar)
install(FILES ${ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES data/${DELTSAR_APP_ID}.desktop DESTINATION share/applications)
install(FILES data/${DELTSAR_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES data/${DELTSAR_APP_ID}.mime.xml DESTINATION share/mime/packages RENAME ${DELTSAR_APP_ID}.xml)
install(FILES data/deltsar.6 DESTINATION share/man/man6)
