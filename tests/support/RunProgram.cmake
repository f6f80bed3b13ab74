# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Helpers for the test scripts: run a command, or run a built program and
# compare all it writes, byte for byte, with what it must write.
#
# Reads the build's facts (-D FACTS=<file>, tests/ScriptFacts.cmake), among
# them: EMULATOR (what runs a built program; empty for the host), CRLF
# (whether the program ends its lines with CRLF, as every console program on
# Windows writes to a text-mode output), VERSION and PACKAGE_VERSION (the
# version as the header writes it, and its three numbers: the consumer's first
# line).

if(DEFINED FACTS)
  include("${FACTS}")
endif()
# A control plants a version that the consumer does not print.
if(DEFINED PLANTED_VERSION)
  set(VERSION "${PLANTED_VERSION}")
endif()
set(emulator ${EMULATOR})

# Sets `out` to the command given as a POSIX shell would show it, each
# argument quoted when it holds anything but plain characters.
function(shell_command out)
  set(words "")
  foreach(arg IN LISTS ARGN)
    if(NOT arg MATCHES "^[-A-Za-z0-9_./:=+,@%^]+$")
      string(REPLACE "'" "'\\''" arg "${arg}")
      set(arg "'${arg}'")
    endif()
    list(APPEND words "${arg}")
  endforeach()
  list(JOIN words " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# Runs the command given; fails the test with its output when it fails.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    shell_command(shown ${ARGV})
    message(FATAL_ERROR "failed (${status}): ${shown}\n${out}")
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
    shell_command(shown ${emulator} "${program}" ${ARGN})
    message(FATAL_ERROR "${shown} exited ${status}, printed (hex):\n"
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

# What consumer/main.cpp prints, built against this version's headers.
set(expected_consumer "Quandor ${VERSION} (${PACKAGE_VERSION})\n")
string(APPEND expected_consumer [=[2 quotes, IBM at 98.73
Consumer:
58.44
98.73

balance -5.94
]=])
