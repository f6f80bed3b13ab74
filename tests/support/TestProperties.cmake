# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# No test of the build sets, by its ENVIRONMENT or ENVIRONMENT_MODIFICATION,
# a variable that a gate reads (the sanitizers' options, valgrind's): the
# build sets those for every test (cmake/Testing.cmake), and a test's own
# value would switch a gate off for that test unseen, since the gate's
# controls are other tests. The tests are read as ctest lists them, those
# that GoogleTest's discovery adds among them.
# Expects: TEST_DIR, CONFIG, VARIABLES (the names, joined by |).
get_filename_component(bin "${CMAKE_COMMAND}" DIRECTORY)
execute_process(COMMAND "${bin}/ctest" --test-dir "${TEST_DIR}" --show-only=json-v1 -C "${CONFIG}"
                RESULT_VARIABLE status OUTPUT_VARIABLE json ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest cannot list the tests of ${TEST_DIR}:\n${error}")
endif()
string(JSON count LENGTH "${json}" tests)
set(found "")
foreach(i RANGE 1 ${count})
  math(EXPR t "${i} - 1")
  string(JSON test GET "${json}" tests ${t})
  string(JSON name GET "${test}" name)
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(none)
    continue()
  endif()
  string(JSON n LENGTH "${properties}")
  foreach(j RANGE 1 ${n})
    math(EXPR p "${j} - 1")
    string(JSON property GET "${properties}" ${p} name)
    if(NOT property MATCHES "^ENVIRONMENT(_MODIFICATION)?$")
      continue()
    endif()
    string(JSON values GET "${properties}" ${p} value)
    string(JSON m LENGTH "${values}")
    foreach(k RANGE 1 ${m})
      math(EXPR v "${k} - 1")
      string(JSON value GET "${values}" ${v})
      if(value MATCHES "^(${VARIABLES})=")
        list(APPEND found "${name} (${property} ${value})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "these tests set a variable that a gate reads, which the build sets for "
                      "every test (cmake/Testing.cmake):\n  ${found}")
endif()
message(STATUS "${count} tests: none sets ${VARIABLES}")
