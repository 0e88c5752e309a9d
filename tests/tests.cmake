# Unit tests of the rules and the ui model, and every scenario in both modes.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(deltsar-unit-tests ${UNIT_TEST_SOURCES})
target_link_libraries(deltsar-unit-tests PRIVATE deltsar_game GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(deltsar-unit-tests DISCOVERY_TIMEOUT 60)

file(GLOB_RECURSE SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scn)
foreach(script ${SCENARIOS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/scenarios ${script})
  add_test(NAME "scenario/${name}" COMMAND deltsar-scenario ${script})
  add_test(NAME "scenario-gui/${name}" COMMAND deltsar-scenario --gui ${script})
  set_tests_properties("scenario-gui/${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

add_test(NAME runner/failures COMMAND bash ${CMAKE_SOURCE_DIR}/tests/runner/check.sh $<TARGET_FILE:deltsar-scenario>)

add_test(NAME data/desktop-entry COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/data/org.example.deltsar.desktop)
add_test(NAME data/metainfo COMMAND appstreamcli validate --no-net ${CMAKE_SOURCE_DIR}/data/org.example.deltsar.metainfo.xml)
add_test(NAME data/package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_package.sh ${CMAKE_BINARY_DIR})

add_test(NAME soak/steps-20000 COMMAND deltsar-soak --steps 20000 --seed 1)
add_test(NAME soak/replay COMMAND bash ${CMAKE_SOURCE_DIR}/tests/soak/replay.sh
  $<TARGET_FILE:deltsar-soak> $<TARGET_FILE:deltsar-scenario>)

# The tour of every screen, checked for texts that do not fit and controls over each other, at 100% and 200%.
foreach(scale 1 2)
  add_test(NAME layout/scale-${scale} COMMAND deltsar-layout-check ${CMAKE_BINARY_DIR}/layout-shots/${scale}
    ${CMAKE_SOURCE_DIR}/tests/scenarios/tour/tour.scn)
  set_tests_properties(layout/scale-${scale} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
endforeach()

# The Qt backend's own manners: the keyboard and what a screen reader hears.
file(GLOB QT_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit_qt/*.cpp)
add_executable(deltsar-qt-unit-tests ${QT_UNIT_TEST_SOURCES})
target_link_libraries(deltsar-qt-unit-tests PRIVATE deltsar_game deltsar_ui_qt Qt6::Test GTest::gtest)
gtest_discover_tests(deltsar-qt-unit-tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
