# Helpers for the test scripts: run a command, or run a built program (through
# EMULATOR, its arguments joined with "|", when there is one) and compare all
# it writes, byte for byte: a Windows program ends its lines with CRLF (CRLF
# set), as every console program there writes to a text-mode output.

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
# it exits 0, writes exactly `expected` to standard output, its line ends the
# platform's, and nothing to standard error. The output goes through a file,
# read as hex, since execute_process would turn CRLF into LF.
function(expect_output program expected)
  string(RANDOM LENGTH 12 tag)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/output-${tag}.txt")
  execute_process(COMMAND ${emulator} "${program}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_FILE "${file}" ERROR_VARIABLE err)
  file(READ "${file}" out HEX)
  file(REMOVE "${file}")
  if(CRLF)
    string(REPLACE "\n" "\r\n" expected "${expected}")
  endif()
  string(HEX "${expected}" expected_hex)
  if(NOT status STREQUAL "0" OR NOT out STREQUAL expected_hex
     OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program} ${ARGN} exited ${status}, printed (hex):\n"
                        "${out}\non standard error:\n${err}\nexpected:\n"
                        "${expected_hex}")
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
