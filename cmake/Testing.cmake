# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# What the build sets for its own tests, so that a plain `ctest` in its folder,
# or in any folder of it, runs them as CI does, with no preset and no
# environment of its own: the sanitizers' options, and, in a multi-config
# build, the default configuration when ctest is given none. Both are in one
# file that ctest reads first in every folder that has tests, and that sets
# ctest's own environment, which every test inherits.

# The sanitizers' options: a leak is an error, and the first report ends the
# program with a failing status.
set(QUANDOR_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1" "TSAN_OPTIONS=halt_on_error=1")

# The variables the gates read, which no test sets on its own.
set(QUANDOR_GATE_VARIABLES ASAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS LSAN_OPTIONS VALGRIND_OPTS)

# A machine whose float arithmetic rounds to nearest whatever rounding mode
# fesetround takes (alpha's instructions as g++ emits them, armel's software
# floating point, mips64el under its qemu) says so in its preset: the test of the modes is told, and
# elsewhere a mode taken and not honoured fails.
option(QUANDOR_ROUNDING_MODES_IGNORED
       "This machine's float arithmetic rounds to nearest whatever the rounding mode" OFF)
if(QUANDOR_ROUNDING_MODES_IGNORED)
  list(APPEND QUANDOR_TEST_ENVIRONMENT QUANDOR_ROUNDING_MODES_IGNORED=1)
endif()

# The labels of the tests that are not themselves a test program of the
# build's: a script, a check's control, and a gate, which runs the others.
# Memcheck passes over them.
set(QUANDOR_LABEL_SCRIPT script)
set(QUANDOR_LABEL_CONTROL control)
set(QUANDOR_LABEL_GATE gate)

# Has ctest read `file` first in `dir` and every folder below it.
function(quandor_read_first file dir)
  get_property(includes DIRECTORY "${dir}" PROPERTY TEST_INCLUDE_FILES)
  set_property(DIRECTORY "${dir}" PROPERTY TEST_INCLUDE_FILES "${file}" ${includes})
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    quandor_read_first("${file}" "${folder}")
  endforeach()
endfunction()

# Writes the file, and has ctest read it first in every folder of the
# project's. Called once every folder is added.
function(quandor_finish_tests)
  set(content "")
  foreach(variable IN LISTS QUANDOR_TEST_ENVIRONMENT)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${variable}")
    string(APPEND content "set(ENV{${CMAKE_MATCH_1}} [==[${CMAKE_MATCH_2}]==])\n")
  endforeach()
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    set(default "${CMAKE_DEFAULT_BUILD_TYPE}")
    if(default STREQUAL "")
      list(GET CMAKE_CONFIGURATION_TYPES 0 default)
    endif()
    string(APPEND content "if(NOT CTEST_CONFIGURATION_TYPE)\n"
                          "  set(CTEST_CONFIGURATION_TYPE ${default})\n"
                          "endif()\n")
  endif()
  # Tests run before the build would each fail their own way: one message
  # says to build first.
  set(config "${CMAKE_BUILD_TYPE}")
  if(multi_config)
    set(config "\${CTEST_CONFIGURATION_TYPE}")
  endif()
  file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/TestBuilt-$<CONFIG>.cmake" CONTENT
       "if(NOT EXISTS [==[$<TARGET_FILE:quandor>]==])
  message(FATAL_ERROR [==[The tests run what the build makes, and it is not built: build first, with cmake --build ${PROJECT_BINARY_DIR}$<$<BOOL:${multi_config}>: --config $<CONFIG>>]==])
endif()\n")
  string(APPEND content "include(\"${PROJECT_BINARY_DIR}/TestBuilt-${config}.cmake\" OPTIONAL)\n")
  set(file "${PROJECT_BINARY_DIR}/TestEnvironment.cmake")
  file(WRITE "${file}" "${content}")

  # No test has a property that switches a gate off unseen; the control, a
  # folder with one of each kind.
  list(JOIN QUANDOR_GATE_VARIABLES "|" variables)
  set(check ${CMAKE_COMMAND} -D "CONFIG=$<CONFIG>" -D "VARIABLES=${variables}"
            -D "GATE_LABEL=${QUANDOR_LABEL_GATE}")
  set(script -P "${PROJECT_SOURCE_DIR}/tests/support/TestProperties.cmake")
  add_test(NAME tests.properties
           COMMAND ${check} -D "TEST_DIR=${PROJECT_BINARY_DIR}" ${script})
  set(planted "${PROJECT_BINARY_DIR}/tests.properties.control")
  file(WRITE "${planted}/CTestTestfile.cmake"
       "add_test(planted [==[${CMAKE_COMMAND}]==] -E true)
set_tests_properties(planted PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
add_test(planted-gate [==[${CMAKE_COMMAND}]==] -E true)
set_tests_properties(planted-gate PROPERTIES LABELS ${QUANDOR_LABEL_GATE} WILL_FAIL ON)\n")
  quandor_control(tests.properties.control
    "planted (ENVIRONMENT ASAN_OPTIONS=detect_leaks=0) planted-gate (WILL_FAIL ON, on a gate's run)"
    ${check} -D "TEST_DIR=${planted}" ${script})
  set_tests_properties(tests.properties PROPERTIES LABELS ${QUANDOR_LABEL_SCRIPT})
  quandor_read_first("${file}" "${PROJECT_SOURCE_DIR}")
endfunction()
