# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The demo prints its transcript, nothing on standard error, and exits 0; it
# reads no arguments. Where its output cannot be written, it says so and
# exits 1. Its run path, when it has one, holds no empty entry,
# which would make the loader search the working directory.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

expect_output("${DEMO}" "${expected_demo}")
expect_output("${DEMO}" "${expected_demo}" --help IBM "")

# A transcript that cannot be written, to a full device, is reported on
# standard error, with exit status 1.
if(EXISTS /dev/full AND NOT CRLF)
  execute_process(COMMAND ${emulator} "${DEMO}" OUTPUT_FILE /dev/full
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status STREQUAL "1"
     OR NOT err STREQUAL "quandor-demo: write error: No space left on device\n")
    message(FATAL_ERROR "${DEMO} >/dev/full exited ${status}, said: ${err}")
  endif()
endif()

file(READ_ELF "${DEMO}" RUNPATH runpath RPATH rpath CAPTURE_ERROR not_elf)
foreach(entry IN LISTS runpath rpath)
  if(entry STREQUAL "")
    message(FATAL_ERROR "${DEMO} has an empty run path entry: ${runpath}")
  endif()
endforeach()
