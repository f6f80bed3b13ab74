# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The memcheck gate: runs the tests of TEST_DIR under valgrind's memcheck, as
# `ctest -T memcheck` runs them, every test but the scripts, the controls and
# the gates. It passes only when every test passes with no defect, and when
# every program the folder's tests run, and the program PROGRAM, was among
# those checked: a test program left out of the run (by a label, say) fails
# it. A test that fails has its memcheck report printed.
# Its controls are this same script on a folder holding one test of a program
# with a planted fault, which it must refuse with valgrind's report.
# Expects: TEST_DIR, CONFIG, VALGRIND, OPTIONS (valgrind's options, joined by
# spaces), JOBS (unless CTEST_PARALLEL_LEVEL says), PASSED_OVER (the labels
# of the tests it leaves out, joined by |); PROGRAM (optional).
set(exclude "^(${PASSED_OVER})$")
# A run makes a new tag, named for the minute, unless a tag is there: the last
# run's goes first, so that its report is not read for this one's.
set(tag_file "${TEST_DIR}/Testing/TAG")
if(EXISTS "${tag_file}")
  file(STRINGS "${tag_file}" tag LIMIT_COUNT 1)
  file(REMOVE_RECURSE "${TEST_DIR}/Testing/${tag}" "${tag_file}")
endif()
# As many at once as ctest itself would run (CTEST_PARALLEL_LEVEL), or JOBS.
if(DEFINED ENV{CTEST_PARALLEL_LEVEL})
  set(JOBS "$ENV{CTEST_PARALLEL_LEVEL}")
endif()
# Valgrind rounds every operation to nearest whatever the rounding mode: the
# test of the modes is told so.
set(ENV{QUANDOR_ROUNDING_MODES_IGNORED} 1)
execute_process(
  COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${TEST_DIR}" -T memcheck -C "${CONFIG}"
          --overwrite "MemoryCheckCommand=${VALGRIND}"
          --overwrite "MemoryCheckCommandOptions=${OPTIONS}"
          -LE "${exclude}" --no-tests=error -j "${JOBS}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

# What memcheck ran: each test's command, valgrind's options and all, in the
# run's report.
# valgrind's options all begin with "-": the program is the first word that
# does not.
set(checked "")
if(EXISTS "${tag_file}")
  file(STRINGS "${tag_file}" tag LIMIT_COUNT 1)
  file(GLOB reports "${TEST_DIR}/Testing/${tag}/DynamicAnalysis*.xml")
  foreach(report IN LISTS reports)
    file(STRINGS "${report}" commands REGEX "<FullCommandLine>")
    foreach(command IN LISTS commands)
      if(command MATCHES "<FullCommandLine>[^ ]*valgrind( \"-[^\"]*\")* \"([^\"]+)\"")
        list(APPEND checked "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES checked)
endif()

# The programs the folder's tests run: those of its own build folder, which
# every test but a script (run by cmake) names first.
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${TEST_DIR}" -C "${CONFIG}"
                        --show-only=json-v1
                OUTPUT_VARIABLE json RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${TEST_DIR}")
endif()
set(programs ${PROGRAM})
string(JSON count LENGTH "${json}" tests)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON program ERROR_VARIABLE none GET "${json}" tests ${i} command 0)
    cmake_path(IS_PREFIX TEST_DIR "${program}" NORMALIZE in_build)
    if(NOT none AND in_build)
      list(APPEND programs "${program}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES programs)
set(unchecked ${programs})
list(REMOVE_ITEM unchecked ${checked})

if(NOT status EQUAL 0)
  file(GLOB logs "${TEST_DIR}/Testing/Temporary/MemoryChecker.*.log")
  set(reports "")
  foreach(log IN LISTS logs)
    file(READ "${log}" text)
    if(text MATCHES "ERROR SUMMARY: [1-9]|definitely lost|still reachable: [1-9]")
      string(APPEND reports "${log}:\n${text}\n")
    endif()
  endforeach()
  message(FATAL_ERROR "memcheck fails (ctest exit ${status}):\n${out}\n${reports}")
elseif(unchecked)
  list(JOIN unchecked "\n  " unchecked)
  message(FATAL_ERROR "memcheck left out these programs of the tests:\n  ${unchecked}\n"
                      "(checked: ${checked})\n${out}")
endif()
list(LENGTH checked count)
message(STATUS "memcheck: ${count} tests pass with no defect, every program among them")
