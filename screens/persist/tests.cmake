# SPDX-License-Identifier: GPL-3.0-or-later
# The scenarios of the save/load dialog, whose headless and Qt runs (in both layouts) share the files they
# save.

file(GLOB PERSIST_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/persist/*.scn)
foreach(script ${PERSIST_SCENARIOS})
  get_filename_component(name ${script} NAME)
  set_tests_properties("scenario/persist/${name}" "scenario-gui/persist/${name}"
    "scenario-gui-docked/persist/${name}" PROPERTIES RESOURCE_LOCK "persist/${name}")
endforeach()
