# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The installed demo prints its transcript and has its manual page; a shared
# build's demo loads the installed library, not the build tree's. A build
# without the demo installs no program.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

if(NOT DEMO)
  if(EXISTS "${PREFIX}/${BINDIR}")
    message(FATAL_ERROR "a build without the demo installed programs")
  endif()
  return()
endif()

set(demo "${PREFIX}/${BINDIR}/quandor-demo${EXE_SUFFIX}")
expect_output("${demo}" "${expected_demo}")
if(NOT EXISTS "${PREFIX}/${MANDIR}/man1/quandor-demo.1")
  message(FATAL_ERROR "the demo's manual page is not installed")
endif()

# The loader says what it would load: qemu-user is told to set the variable
# for the program alone, not for itself.
file(GLOB_RECURSE shared_library "${PREFIX}/libquandor.so*")
if(shared_library)
  set(trace ${emulator})
  if(trace MATCHES "qemu")
    list(INSERT trace 1 -E LD_TRACE_LOADED_OBJECTS=1)
  else()
    set(ENV{LD_TRACE_LOADED_OBJECTS} 1)
  endif()
  execute_process(COMMAND ${trace} "${demo}" OUTPUT_VARIABLE loaded
                  ERROR_VARIABLE loaded)
  unset(ENV{LD_TRACE_LOADED_OBJECTS})
  string(REGEX MATCH "libquandor[^\n]*" loaded_line "${loaded}")
  string(FIND "${loaded_line}" "=> ${PREFIX}/" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed demo loads another library:\n${loaded}")
  endif()
endif()
