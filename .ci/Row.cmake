# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# One CI row: the configure preset PRESET of the tree TREE, from a fresh
# cache. With WORKFLOW, its workflow, as the README tells a user to run it;
# otherwise configured and built. Either way it fails when:
# - a cache variable it sets is not read by the project (CMake says so of a
#   fresh configure: a misspelt name);
# - its build folder is the tree itself, or another row's of this run;
# - its build has the tests (QUANDOR_BUILD_TESTS or QUANDOR_BUILD_FUZZERS ON
#   in its cache) and what ran is not every test it registers: a plain ctest
#   in its folder, or the workflow's test step, which must run as many.
# Expects: PRESET; TREE (default: the current folder), WORKFLOW (default
# OFF).
if(NOT DEFINED TREE)
  set(TREE "${CMAKE_CURRENT_BINARY_DIR}")
endif()

# Runs the command after `what`, showing its output as it comes, and sets
# `out` to it; fails the row, naming `what`, when it fails.
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "row ${PRESET}: ${what} failed (${status})")
  endif()
  set(out "${output}" PARENT_SCOPE)
endfunction()

if(WORKFLOW)
  step("its workflow" "${CMAKE_COMMAND}" --workflow --preset "${PRESET}" --fresh)
else()
  step("its configure" "${CMAKE_COMMAND}" --preset "${PRESET}" --fresh)
endif()
set(run "${out}")
string(REGEX MATCH "Manually-specified variables were not used by the project:\n\n( +[^\n]+\n)+"
       unused "${run}")
if(unused)
  message(FATAL_ERROR "row ${PRESET}: CMake says ${unused}")
endif()
string(REGEX MATCHALL "-- Build files have been written to: [^\n]*" written "${run}")
list(POP_BACK written build)
string(REPLACE "-- Build files have been written to: " "" build "${build}")
if(build STREQUAL "")
  message(FATAL_ERROR "row ${PRESET}: CMake named no build folder")
endif()
file(REAL_PATH "${build}" build)
file(REAL_PATH "${TREE}" tree)
if(build STREQUAL tree)
  message(FATAL_ERROR "row ${PRESET}: it configures in the tree's root, ${tree}: "
                      "its preset names no binaryDir")
endif()
# A folder that another row of this run configured holds its name: rows that
# share a build folder overwrite each other's builds.
set(owner "${build}/CIRow.txt")
file(LOCK "${owner}.lock")
if(EXISTS "${owner}")
  file(READ "${owner}" other)
  if(NOT other STREQUAL PRESET)
    message(FATAL_ERROR "row ${PRESET}: the presets ${other} and ${PRESET} share the build "
                        "folder ${build}")
  endif()
endif()
file(WRITE "${owner}" "${PRESET}")

if(NOT WORKFLOW)
  step("its build" "${CMAKE_COMMAND}" --build "${build}")
endif()
file(STRINGS "${build}/CMakeCache.txt" tested REGEX "^QUANDOR_BUILD_(TESTS|FUZZERS):BOOL=ON$")
if(NOT tested)
  message("row ${PRESET}: its build has no tests (QUANDOR_BUILD_TESTS and QUANDOR_BUILD_FUZZERS OFF)")
  return()
endif()
if(NOT WORKFLOW)
  step("its tests" "${CMAKE_COMMAND}" -E chdir "${build}"
       "${CMAKE_CTEST_COMMAND}" --output-on-failure --no-tests=error)
  return()
endif()
# The workflow's test step runs every test the build registers.
step("counting its tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" -N)
string(REGEX MATCH "Total Tests: ([0-9]+)" _ "${out}")
set(registered "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "tests passed, [0-9]+ tests failed out of [0-9]+" closing "${run}")
set(ran 0)
if(closing)
  list(POP_BACK closing last)
  string(REGEX MATCH "[0-9]+$" ran "${last}")
endif()
if(NOT ran EQUAL registered OR registered EQUAL 0)
  message(FATAL_ERROR "row ${PRESET}: its workflow ran ${ran} of the ${registered} tests its "
                      "build registers")
endif()
