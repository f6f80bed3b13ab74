# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# No test of the build has a property that switches a gate off unseen, where
# the gate's controls, which are other tests, cannot see it:
# - an ENVIRONMENT or ENVIRONMENT_MODIFICATION that sets a variable a gate
#   reads (the sanitizers' options, valgrind's), which the build sets for
#   every test (cmake/Testing.cmake);
# - on a gate's own run (a test labelled GATE_LABEL), a property that changes
#   its verdict from its command's status, which its controls, runs of the
#   same command judged by their status and report, take as it is.
# The tests are read as ctest lists them, those that GoogleTest's discovery
# adds among them.
# Expects: TEST_DIR, CONFIG, VARIABLES (the names, joined by |), GATE_LABEL.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${TEST_DIR}" --show-only=json-v1 -C "${CONFIG}"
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
  # Its properties, by name, each value a list.
  set(names "")
  foreach(j RANGE 1 ${n})
    math(EXPR p "${j} - 1")
    string(JSON property GET "${properties}" ${p} name)
    string(JSON value GET "${properties}" ${p} value)
    string(JSON type TYPE "${properties}" ${p} value)
    if(type STREQUAL "ARRAY")
      string(JSON m LENGTH "${value}")
      set(items "")
      foreach(k RANGE 1 ${m})
        math(EXPR v "${k} - 1")
        string(JSON item GET "${value}" ${v})
        list(APPEND items "${item}")
      endforeach()
      set(value "${items}")
    endif()
    list(APPEND names ${property})
    set("value_${property}" "${value}")
  endforeach()
  foreach(property IN ITEMS ENVIRONMENT ENVIRONMENT_MODIFICATION)
    if(property IN_LIST names)
      foreach(value IN LISTS value_${property})
        if(value MATCHES "^(${VARIABLES})=")
          list(APPEND found "${name} (${property} ${value})")
        endif()
      endforeach()
    endif()
  endforeach()
  if("LABELS" IN_LIST names AND GATE_LABEL IN_LIST value_LABELS)
    foreach(property IN ITEMS PASS_REGULAR_EXPRESSION FAIL_REGULAR_EXPRESSION
                              SKIP_REGULAR_EXPRESSION SKIP_RETURN_CODE WILL_FAIL DISABLED)
      if(property IN_LIST names)
        list(APPEND found "${name} (${property} ${value_${property}}, on a gate's run)")
      endif()
    endforeach()
  endif()
  foreach(property IN LISTS names)
    unset("value_${property}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "these tests have a property that switches a gate off unseen:\n  ${found}")
endif()
message(STATUS "${count} tests: none sets ${VARIABLES}, and no gate's run changes its verdict")
