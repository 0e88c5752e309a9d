# The save file's fuzz target, its seed corpus in the ordinary test run, and the scenarios of the
# save/load dialog, whose headless and Qt runs share the files they save.

set(PERSIST_FUZZ_SOURCES
  ${CMAKE_SOURCE_DIR}/tests/fuzz/persist_load_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/game/save/save_file.cpp
  ${CMAKE_SOURCE_DIR}/ui/files/file_reader.cpp
  ${CMAKE_SOURCE_DIR}/ui/files/file_system_calls.cpp
  ${CMAKE_SOURCE_DIR}/ui/files/not_a_file.cpp
  ${CMAKE_SOURCE_DIR}/ui/files/file_errors.cpp
  ${CMAKE_SOURCE_DIR}/base/say.cpp
  ${CMAKE_SOURCE_DIR}/base/number_text.cpp
  ${CMAKE_SOURCE_DIR}/game/save/save_format.cpp
  ${CMAKE_SOURCE_DIR}/base/cp1251.cpp
  ${CMAKE_SOURCE_DIR}/game/state_table.cpp)
set(PERSIST_CORPUS ${CMAKE_SOURCE_DIR}/tests/fuzz/persist_corpus)

add_executable(persist-load-corpus ${PERSIST_FUZZ_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/persist_corpus_main.cpp)
target_include_directories(persist-load-corpus PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(persist-load-corpus PRIVATE Qt6::Core)
add_test(NAME fuzz/persist-load-corpus COMMAND persist-load-corpus ${PERSIST_CORPUS})

# `make fuzz` (clang only): DELTSAR_FUZZ=ON builds the libFuzzer target; the target `fuzz` runs it for
# DELTSAR_FUZZ_SECONDS, keeping what it finds in the build tree and reading the seeds from the source. Its
# inputs reach a little beyond the save file's size bound, so that the bound itself is fuzzed.
option(DELTSAR_FUZZ "Build the libFuzzer target of the save file's reader (clang)" OFF)
set(DELTSAR_FUZZ_SECONDS 60 CACHE STRING "How long the target fuzz runs the fuzzer")
if(DELTSAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DELTSAR_FUZZ needs clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_executable(persist-load-fuzzer ${PERSIST_FUZZ_SOURCES})
  target_include_directories(persist-load-fuzzer PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(persist-load-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(persist-load-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(persist-load-fuzzer PRIVATE Qt6::Core)
  set(found ${CMAKE_BINARY_DIR}/persist-fuzz-corpus)
  add_custom_target(fuzz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
    COMMAND persist-load-fuzzer ${found} ${PERSIST_CORPUS} -max_total_time=${DELTSAR_FUZZ_SECONDS}
      -max_len=1100000 -artifact_prefix=${CMAKE_BINARY_DIR}/
    DEPENDS persist-load-fuzzer
    USES_TERMINAL)
endif()

file(GLOB PERSIST_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/persist/*.scn)
foreach(script ${PERSIST_SCENARIOS})
  get_filename_component(name ${script} NAME)
  set_tests_properties("scenario/persist/${name}" "scenario-gui/persist/${name}"
    PROPERTIES RESOURCE_LOCK "persist/${name}")
endforeach()
