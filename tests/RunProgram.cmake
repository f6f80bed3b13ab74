# Helpers for the test scripts: run a command, or run a built program (through
# EMULATOR, its arguments joined with "|", when there is one) and compare all
# it writes.

string(REPLACE "|" ";" emulator "${EMULATOR}")

# Runs the command given; fails the test with its output when it fails.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}")
  endif()
endfunction()

# Runs `program` with the arguments after `expected`, and fails the test unless
# it exits 0, writes exactly `expected` to standard output and nothing to
# standard error.
function(expect_output program expected)
  execute_process(COMMAND ${emulator} "${program}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "0" OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program} ${ARGN} exited ${status}, printed:\n${out}\n"
                        "on standard error:\n${err}\nexpected:\n${expected}")
  endif()
endfunction()

set(expected_demo [=[Orvik:
98.23
98.73
58.44
48.13

Talyn:
98.23
98.73

]=])
