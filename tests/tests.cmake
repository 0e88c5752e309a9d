# SPDX-License-Identifier: GPL-3.0-or-later
# Every test keeps the player's places in folders of its own in the build tree: a home and each of the
# desktop's base folders, so that no test reads or writes those of whoever runs the tests, nor those of a
# test running beside it. Each variable is an item of its own in the list that `out` gets.
function(own_places root out)
  set(${out} "HOME=${root}/home" "XDG_DATA_HOME=${root}/data" "XDG_CONFIG_HOME=${root}/config"
    "XDG_CACHE_HOME=${root}/cache" "XDG_STATE_HOME=${root}/state" PARENT_SCOPE)
endfunction()

# Gives each test that gtest_discover_tests lists in `list_variable` when ctest starts places of its own
# under xdg/`name`/, with the further variables given, and the planted home. Its working folder is its own
# too: the save dialog lists the folder the game was started in, which the other tests write into.
# gtest_discover_tests's own PROPERTIES pass a list on as its first item only, so the properties are set
# by a script of their own that ctest reads after the list.
function(own_places_of_discovered list_variable name)
  own_places("${CMAKE_BINARY_DIR}/xdg/${name}/\${index}" places)
  list(APPEND places ${ARGN})
  set(script ${CMAKE_BINARY_DIR}/own-places-${name}.cmake)
  file(WRITE ${script} "set(index 0)\n"
    "foreach(test IN LISTS ${list_variable})\n"
    "  math(EXPR index \"\${index} + 1\")\n"
    "  file(MAKE_DIRECTORY \"${CMAKE_BINARY_DIR}/xdg/${name}/\${index}/work\")\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${places}\"\n"
    "    WORKING_DIRECTORY \"${CMAKE_BINARY_DIR}/xdg/${name}/\${index}/work\" FIXTURES_REQUIRED planted_home)\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# The home planted for the run, with a settings file and twenty autosaves: every test needs it, and the
# check after them all finds anything a test wrote there (`make test` points ctest's own places at it).
set(PLANTED_HOME ${CMAKE_BINARY_DIR}/planted-home)
set(PLANTED_SAVE ${CMAKE_SOURCE_DIR}/tests/scenarios/persist/files/rukopis.dlr)
add_test(NAME home/plant COMMAND bash ${CMAKE_SOURCE_DIR}/tests/home/planted_home.sh plant ${PLANTED_HOME}
  ${PLANTED_SAVE})
add_test(NAME home/untouched COMMAND bash ${CMAKE_SOURCE_DIR}/tests/home/planted_home.sh check ${PLANTED_HOME}
  ${PLANTED_SAVE})
set_tests_properties(home/plant PROPERTIES FIXTURES_SETUP planted_home)
set_tests_properties(home/untouched PROPERTIES FIXTURES_CLEANUP planted_home)
add_test(NAME home/settings-beside COMMAND bash ${CMAKE_SOURCE_DIR}/tests/home/settings_beside.sh
  $<TARGET_FILE:deltsar> ${CMAKE_BINARY_DIR}/settings-beside)

# Unit tests of the rules and the ui model, and every scenario in both modes.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(deltsar-unit-tests ${UNIT_TEST_SOURCES})
# The runner's walk for Russian texts left in another language is tested here on small screens of its own.
target_sources(deltsar-unit-tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/scenario/russian_texts.cpp)
target_sources(deltsar-unit-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/real_home_guard.cpp)
target_link_libraries(deltsar-unit-tests PRIVATE deltsar_app GTest::gtest_main)
# The README's lists of names are checked against the tables they describe.
target_compile_definitions(deltsar-unit-tests PRIVATE DELTSAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
gtest_discover_tests(deltsar-unit-tests DISCOVERY_TIMEOUT 60 TEST_LIST unit_tests)
own_places_of_discovered(unit_tests unit)

file(GLOB_RECURSE SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scn)
# The English scenarios check English texts: they run in English only, below.
list(FILTER SCENARIOS EXCLUDE REGEX "/tests/scenarios/english/")
foreach(script ${SCENARIOS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/scenarios ${script})
  add_test(NAME "scenario/${name}" COMMAND deltsar-scenario ${script})
  add_test(NAME "scenario-gui/${name}" COMMAND deltsar-scenario --gui ${script})
  # The same widgets with the companions in the main window: every script plays alike in both layouts.
  add_test(NAME "scenario-gui-docked/${name}" COMMAND deltsar-scenario --gui --layout docked ${script})
  set_tests_properties("scenario-gui/${name}" "scenario-gui-docked/${name}" PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen")
endforeach()

# The charts' export onto a pipe, a folder and a read-only file: git keeps none of them, so they are made
# afresh before the scenario runs in either mode. A run that waited on the pipe would be stopped.
set(CSV_REFUSED ${CMAKE_SOURCE_DIR}/tests/scenarios/info/scratch/refused)
add_test(NAME scenario-setup/info/csv_refused COMMAND sh -c "rm -rf '${CSV_REFUSED}' && mkdir -p '${CSV_REFUSED}/papka.csv' && mkfifo '${CSV_REFUSED}/kanal.csv' && printf old > '${CSV_REFUSED}/tolko-chtenie.csv' && chmod a-w '${CSV_REFUSED}/tolko-chtenie.csv'")
set_tests_properties(scenario-setup/info/csv_refused PROPERTIES FIXTURES_SETUP csv_refused)
set_tests_properties("scenario/info/csv_refused.scn" "scenario-gui/info/csv_refused.scn"
  "scenario-gui-docked/info/csv_refused.scn" PROPERTIES FIXTURES_REQUIRED csv_refused TIMEOUT 60)

# The layers: no folder's includes lead back to it, no layer includes one above it, and the rules include no
# Qt. The tangled fixture shows the check finding each kind of fault.
add_executable(deltsar-include-check ${CMAKE_SOURCE_DIR}/tools/include_check/include_check.cpp)
add_test(NAME layers/includes COMMAND deltsar-include-check ${CMAKE_SOURCE_DIR})
add_test(NAME layers/includes-tangled COMMAND deltsar-include-check ${CMAKE_SOURCE_DIR}/tests/include_check/tangled)
set_tests_properties(layers/includes-tangled PROPERTIES PASS_REGULAR_EXPRESSION
  "screens/view.h reaches up into app.*game/rule.h includes the Qt header <QString>.*game/rule.h reaches up into screens.*ui/control.h reaches up into game.*a cycle between app game screens.*include check: 5 faults")

# Each layer's whole library linked with the layers below it and nothing else: an upward call is a link
# error of the build. The probe `upward` is a ui library that calls into the rules, built by the test
# layers/link-upward, which expects that link to fail.
function(add_link_probe name library)
  add_executable(deltsar-link-${name} ${CMAKE_SOURCE_DIR}/tools/link_probe/main.cpp ${ARGN})
  target_link_libraries(deltsar-link-${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
add_link_probe(base deltsar_base)
add_link_probe(ui deltsar_ui)
add_link_probe(ui-qt deltsar_ui_qt)
add_link_probe(art deltsar_art)
add_link_probe(game deltsar_game)
add_link_probe(screens deltsar_screens)
add_link_probe(app deltsar_app)
add_library(deltsar_ui_upward STATIC EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/link_probe/ui_calls_game.cpp)
target_link_libraries(deltsar_ui_upward PUBLIC deltsar_ui)
add_link_probe(upward deltsar_ui_upward)
set_target_properties(deltsar-link-upward PROPERTIES EXCLUDE_FROM_ALL ON)

# The linker keeps the layers too: a ui library that calls into the rules does not link.
add_test(NAME layers/link-upward COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target deltsar-link-upward)
set_tests_properties(layers/link-upward PROPERTIES PASS_REGULAR_EXPRESSION
  "undefined reference to `difficulty_text")

add_test(NAME runner/failures COMMAND bash ${CMAKE_SOURCE_DIR}/tests/runner/check.sh $<TARGET_FILE:deltsar-scenario>)

add_test(NAME data/desktop-entry COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/data/${DELTSAR_APP_ID}.desktop)
add_test(NAME data/metainfo COMMAND appstreamcli validate --pedantic --no-net
  ${CMAKE_SOURCE_DIR}/data/${DELTSAR_APP_ID}.metainfo.xml)
# The package builds the game again with the distribution's flags, from a copy of the sources.
add_test(NAME data/package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_package.sh
  ${CMAKE_BINARY_DIR}/package-check ${PROJECT_VERSION})
set_tests_properties(data/package PROPERTIES TIMEOUT 1200)
add_test(NAME data/command-line COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_command_line.sh
  $<TARGET_FILE:deltsar> ${PROJECT_VERSION})
add_test(NAME data/open-file COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_open_file.sh
  $<TARGET_FILE:deltsar> ${CMAKE_SOURCE_DIR}/tests/scenarios/persist/files/rukopis.dlr)
add_test(NAME data/makefile COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_makefile.sh)
# Every source file git keeps names its licence; a tree without git (a tarball) has nothing to list.
if(EXISTS ${CMAKE_SOURCE_DIR}/.git)
  add_test(NAME data/spdx COMMAND bash ${CMAKE_SOURCE_DIR}/tools/spdx_headers.sh --check)
endif()
add_test(NAME data/manual COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_manual.sh
  ${CMAKE_SOURCE_DIR}/data/deltsar.6)
add_test(NAME data/dist COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_dist.sh ${CMAKE_BINARY_DIR}/dist-check)
set_tests_properties(data/dist PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME soak/steps-20000 COMMAND deltsar-soak --steps 20000 --seed 1)
add_test(NAME soak/replay COMMAND bash ${CMAKE_SOURCE_DIR}/tests/soak/replay.sh
  $<TARGET_FILE:deltsar-soak> $<TARGET_FILE:deltsar-scenario>)

# The tour of every screen and the info panel at its widest, checked for texts that are cut, controls over each
# other or at the window's edge and figures not right-aligned: at 100%, 150% and 200%, and in a font one point
# larger than the desktop's.
set(LAYOUT_SCRIPTS ${CMAKE_SOURCE_DIR}/tests/scenarios/tour/tour.scn
  ${CMAKE_SOURCE_DIR}/tests/scenarios/core/widest_panel.scn)
foreach(scale 1 1.5 2)
  add_test(NAME layout/scale-${scale} COMMAND deltsar-layout-check ${CMAKE_BINARY_DIR}/layout-shots/${scale}
    ${LAYOUT_SCRIPTS})
  set_tests_properties(layout/scale-${scale} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
endforeach()
add_test(NAME layout/larger-font COMMAND deltsar-layout-check --larger-font
  ${CMAKE_BINARY_DIR}/layout-shots/larger-font ${LAYOUT_SCRIPTS})
set_tests_properties(layout/larger-font PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The Qt backend's own manners (the keyboard, the windows' places, what a screen reader hears) on two
# desktop sizes, and how the drawings meet its palette.
file(GLOB QT_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit_qt/*.cpp)
add_executable(deltsar-qt-unit-tests ${QT_UNIT_TEST_SOURCES})
# The layout check's rules are tested here on small windows of their own.
target_sources(deltsar-qt-unit-tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/layout_check/layout_faults.cpp)
target_link_libraries(deltsar-qt-unit-tests PRIVATE deltsar_app Qt6::Charts Qt6::Test
  GTest::gtest)
load_charts_module(deltsar-qt-unit-tests)
# The catalogues as the game embeds them, for the tests of what each language says.
embed_catalogue(deltsar-qt-unit-tests)
target_compile_definitions(deltsar-qt-unit-tests PRIVATE DELTSAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_sources(deltsar-qt-unit-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/real_home_guard.cpp)
foreach(desktop 1600x1000 1920x1080)
  gtest_discover_tests(deltsar-qt-unit-tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-OnX*" TEST_SUFFIX "/${desktop}"
    TEST_LIST qt_tests_${desktop})
  own_places_of_discovered(qt_tests_${desktop} qt-${desktop} "DELTSAR_DESKTOP=${desktop}")
endforeach()
# The one window on the smallest desktop it is the first choice for.
gtest_discover_tests(deltsar-qt-unit-tests DISCOVERY_TIMEOUT 60 TEST_FILTER "OneWindow.*" TEST_SUFFIX "/1366x768"
  TEST_LIST qt_tests_1366x768)
own_places_of_discovered(qt_tests_1366x768 qt-1366x768 "DELTSAR_DESKTOP=1366x768")
# Where the windows come back is the window manager's part too: those tests run on Xvfb with openbox.
add_test(NAME unit_qt/on-x COMMAND bash ${CMAKE_SOURCE_DIR}/tests/unit_qt/run_on_x.sh
  $<TARGET_FILE:deltsar-qt-unit-tests> "OnX.*")
# The game's companions in separate windows on every desktop size they must suit, 3840×2160 at 200 % too.
foreach(desktop 1366x768:1 1600x1000:1 1920x1080:1 3840x2160:2)
  string(REPLACE ":" ";" size_and_scale ${desktop})
  list(GET size_and_scale 0 size)
  list(GET size_and_scale 1 scale)
  add_test(NAME unit_qt/on-x-game-${size} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/unit_qt/run_on_x.sh
    $<TARGET_FILE:deltsar-qt-unit-tests> "OnXGame.*" ${size} ${scale})
  set_tests_properties(unit_qt/on-x-game-${size} PROPERTIES RUN_SERIAL TRUE)
endforeach()
# The tests on a real X server wait on a window manager's timing: they run alone, not beside a loaded build.
set_tests_properties(unit_qt/on-x data/open-file PROPERTIES RUN_SERIAL TRUE)

# The game in English: its own scenarios in both modes; every scenario walked for texts still in Russian (it
# fails while any text a player sees has no English); one game saved alike in both languages; and the layout
# check of the tour in English at every scale it checks in Russian.
file(GLOB ENGLISH_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/english/*.scn)
foreach(script ${ENGLISH_SCENARIOS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/scenarios ${script})
  add_test(NAME "scenario-en/${name}" COMMAND deltsar-scenario --lang en ${script})
  add_test(NAME "scenario-gui-en/${name}" COMMAND deltsar-scenario --gui --lang en ${script})
  set_tests_properties("scenario-gui-en/${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
add_test(NAME english/no-russian-left COMMAND bash ${CMAKE_SOURCE_DIR}/tests/language/find_russian.sh
  $<TARGET_FILE:deltsar-scenario> ${CMAKE_SOURCE_DIR}/tests/scenarios ${CMAKE_BINARY_DIR}/find-russian)
set_tests_properties(english/no-russian-left PROPERTIES FIXTURES_REQUIRED csv_refused TIMEOUT 300)
add_test(NAME english/catalogue-current COMMAND bash ${CMAKE_SOURCE_DIR}/tests/language/catalogue_current.sh
  $<TARGET_FILE:Qt6::lupdate> ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/catalogue-current)
add_test(NAME english/same-save COMMAND bash ${CMAKE_SOURCE_DIR}/tests/language/same_save.sh
  $<TARGET_FILE:deltsar-scenario> ${CMAKE_BINARY_DIR}/same-save)
foreach(scale 1 1.5 2)
  add_test(NAME layout-en/scale-${scale} COMMAND deltsar-layout-check --lang en
    ${CMAKE_BINARY_DIR}/layout-shots/en/${scale} ${LAYOUT_SCRIPTS})
  set_tests_properties(layout-en/scale-${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
endforeach()
add_test(NAME layout-en/larger-font COMMAND deltsar-layout-check --lang en --larger-font
  ${CMAKE_BINARY_DIR}/layout-shots/en/larger-font ${LAYOUT_SCRIPTS})
set_tests_properties(layout-en/larger-font PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
