# The game's icon in every size the desktop asks for, its desktop entry and metadata, the install rules
# (the game only: tests, the runner and benchmarks stay in the build tree) and the Debian package.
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

install(TARGETS deltsar RUNTIME DESTINATION bin)
install(TARGETS deltsar-charts LIBRARY DESTINATION lib/deltsar)
install(FILES ${ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES data/org.example.deltsar.desktop DESTINATION share/applications)
install(FILES data/org.example.deltsar.metainfo.xml DESTINATION share/metainfo)
install(FILES debian/copyright DESTINATION share/doc/deltsar)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deltsar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Дельцарь: turn-based economic life simulation")
set(CPACK_PACKAGE_DESCRIPTION "Live season after season from 1999: buildings, possessions, staff, the bank,
the stock exchange and the casino. All texts are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Дельцарь developers <deltsar@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6charts6, qt6-translations-l10n")
include(CPack)
