# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets of the files the game reads back: the save, the history beside it, the hall of fame and
# the settings. Each one's seeds run through it in the ordinary test run, under the sanitizers of that build.
# `make fuzz` (clang only): DELTSAR_FUZZ=ON builds each as a libFuzzer target, with the game's libraries
# instrumented alike, and the target `fuzz` runs every one of them in turn for DELTSAR_FUZZ_SECONDS
# (tests/fuzz/run_fuzzers.sh), keeping what they find in the build tree and reading the seeds from the source.
option(DELTSAR_FUZZ "Build the libFuzzer targets of the files the game reads (clang)" OFF)
set(DELTSAR_FUZZ_SECONDS 60 CACHE STRING "How long the target fuzz runs each fuzzer")

if(DELTSAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DELTSAR_FUZZ needs clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  foreach(library deltsar_base deltsar_ui deltsar_game)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  endforeach()
endif()

# NAME: the target's name; SOURCE: its LLVMFuzzerTestOneInput; LIBRARY: what it reads with; CORPUS: its
# seeds; MAX_LEN: the longest input. The fuzzers and their runs are gathered in FUZZERS and FUZZ_RUNS.
function(add_fuzz_target name source library corpus max_len)
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/${corpus})
  add_executable(${name}-corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/${source}
    ${CMAKE_SOURCE_DIR}/tests/fuzz/persist_corpus_main.cpp)
  target_link_libraries(${name}-corpus PRIVATE ${library})
  add_test(NAME fuzz/${name}-corpus COMMAND ${name}-corpus ${seeds})
  if(NOT DELTSAR_FUZZ)
    return()
  endif()
  add_executable(${name}-fuzzer ${CMAKE_SOURCE_DIR}/tests/fuzz/${source})
  target_compile_options(${name}-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(${name}-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name}-fuzzer PRIVATE ${library})
  set(FUZZ_RUNS ${FUZZ_RUNS} "${name}:$<TARGET_FILE:${name}-fuzzer>:${seeds}:${max_len}" PARENT_SCOPE)
  set(FUZZERS ${FUZZERS} ${name}-fuzzer PARENT_SCOPE)
endfunction()

# The save's and the settings' inputs reach a little beyond their readers' bounds, so that the bounds
# themselves are fuzzed.
add_fuzz_target(persist-load persist_load_fuzz.cpp deltsar_game persist_corpus 1100000)
add_fuzz_target(history-file history_file_fuzz.cpp deltsar_game history_corpus 65536)
add_fuzz_target(hall-of-fame hall_of_fame_fuzz.cpp deltsar_game hall_corpus 300000)
add_fuzz_target(settings settings_fuzz.cpp deltsar_ui settings_corpus 300000)

if(DELTSAR_FUZZ)
  add_custom_target(fuzz COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzzers.sh ${DELTSAR_FUZZ_SECONDS}
    ${CMAKE_BINARY_DIR}/fuzz-found ${FUZZ_RUNS} DEPENDS ${FUZZERS} USES_TERMINAL)
endif()
