# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The control of CI itself: .ci/run on a planted project (.ci/planted, made a
# git repository with one commit, in SCRATCH), each of whose presets but
# `passing` is a way for a row to pass that must fail it. The run must fail,
# naming each of those rows with its reason, pass `passing`, and print a
# command that reruns the failing row alone, which must fail too.
# Expects: SCRATCH.
set(tree "${SCRATCH}/tree")
file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/planted/" DESTINATION "${tree}")
foreach(git_command IN ITEMS "init -q" "add ." "commit -q -m planted")
  separate_arguments(git_command)
  execute_process(COMMAND git -c user.name=ci -c user.email=ci@localhost ${git_command}
                  WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/run" "${tree}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(failures "")
if(status EQUAL 0)
  list(APPEND failures "CI passed on the planted project")
endif()
# Each row that must fail, with the reason it must give.
set(cases
  "failing|row failing: its tests failed"
  "no-tests|No tests were found"
  "misspelt|not used by the project:\n\n    PLANTED_FAILNG"
  "in-tree|row in-tree: it configures in the tree's root"
  "shared-[12]|share the build folder"
  "fewer|row fewer: its workflow ran 1 of the 2 tests its build registers")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 row)
  list(GET case 1 reason)
  if(NOT out MATCHES "[0-9]+ - row\\.${row} \\(Failed\\)")
    list(APPEND failures "the summary does not name row.${row} as failed")
  endif()
  string(FIND "${out}" "${reason}" at)
  if(at EQUAL -1)
    list(APPEND failures "no row says \"${reason}\"")
  endif()
endforeach()
if(NOT out MATCHES "Test +#[0-9]+: row\\.passing \\.+ +Passed")
  list(APPEND failures "row.passing did not pass")
endif()
if(out MATCHES "\n  (ctest [^\n]*'\\^row\\\\\\.failing\\$'[^\n]*)")
  set(rerun "${CMAKE_MATCH_1}")
  execute_process(COMMAND bash -c "${rerun}" RESULT_VARIABLE rerun_status
                  OUTPUT_VARIABLE rerun_out ERROR_VARIABLE rerun_out)
  if(rerun_status EQUAL 0 OR NOT rerun_out MATCHES "row failing: its tests failed")
    list(APPEND failures "the printed command did not rerun row.failing and fail: ${rerun}\n${rerun_out}")
  endif()
else()
  list(APPEND failures "no command printed to rerun row.failing alone")
endif()
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "${out}\nCI's control failed:\n  ${failures}")
endif()
message(STATUS "CI failed on the planted project, as it must: each planted row named with its reason, and the rerun failed too")
