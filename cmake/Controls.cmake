# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Controls: a check that must find a fault is also run on a planted one, and
# must fail on it, so that a check that has stopped seeing faults fails too.

# Sets `out` to the items after it as CMake arguments, each in brackets, for a
# generated file that sets a variable to them: set(VAR${out}).
function(quandor_bracketed out)
  set(bracketed "")
  foreach(item IN LISTS ARGN)
    string(APPEND bracketed " [==[${item}]==]")
  endforeach()
  set(${out} "${bracketed}" PARENT_SCOPE)
endfunction()

# A check's control, `name`: the command after `refusal` runs the check on a
# planted fault, and must fail (exit other than 0) saying `refusal`. The
# command is handed on whole, as one quoted list.
function(quandor_control name refusal)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -D "REFUSAL=${refusal}" -D "CHECK=${ARGN}"
                   -P "${PROJECT_SOURCE_DIR}/tests/support/ControlTest.cmake")
  set_tests_properties(${name} PROPERTIES LABELS ${QUANDOR_LABEL_CONTROL})
endfunction()

# The gates a build proves (memcheck, the sanitizers, the fuzzer, the linters)
# are named where the build is declared, in QUANDOR_CONTROLS, not read from its
# flags: a build that names a gate runs that gate's controls, and a gate whose
# flag has gone fails them. quandor_gate_control(GATE NAME COMMAND... REPORT regex)
# declares one: the test NAME runs the command, which runs a planted fault
# under the gate, and passes only when the gate's report matches `regex`.
# With FAILS, where the gate's verdict is its exit status, the command must
# also fail, and `regex` is plain text (quandor_control). The gate's own run
# of the command is a test labelled QUANDOR_LABEL_GATE, on which no property
# may change its verdict from its exit status (tests.properties).
function(quandor_gate_control gate name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "FAILS" "REPORT" "COMMAND")
  set_property(GLOBAL APPEND PROPERTY quandor_gates ${gate})
  if(NOT gate IN_LIST QUANDOR_CONTROLS)
    return()
  elseif(arg_FAILS)
    quandor_control(${name} "${arg_REPORT}" ${arg_COMMAND})
  else()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${arg_REPORT}"
                                            LABELS ${QUANDOR_LABEL_CONTROL})
  endif()
endfunction()

# Stops the configure when QUANDOR_CONTROLS names a gate whose controls this
# build does not declare (a gate it has no controls for, or whose folder the
# build leaves out). Called once every folder is added.
function(quandor_check_declared_gates)
  get_property(gates GLOBAL PROPERTY quandor_gates)
  foreach(gate IN LISTS QUANDOR_CONTROLS)
    if(NOT gate IN_LIST gates)
      list(REMOVE_DUPLICATES gates)
      if("${gates}" STREQUAL "")
        string(CONCAT gates "none: the gates' controls are declared with the tests "
               "(QUANDOR_BUILD_TESTS=ON), and the fuzzer's with it (QUANDOR_BUILD_FUZZERS=ON)")
      endif()
      message(FATAL_ERROR "QUANDOR_CONTROLS names ${gate}, whose controls this build "
                          "does not declare (it declares those of: ${gates})")
    endif()
  endforeach()
endfunction()
