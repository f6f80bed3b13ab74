# The demo prints its transcript, nothing on standard error, and exits 0; it
# reads no arguments. Its run path, when it has one, holds no empty entry,
# which would make the loader search the working directory.
# Expects: DEMO, EMULATOR, CRLF.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

expect_output("${DEMO}" "${expected_demo}")
expect_output("${DEMO}" "${expected_demo}" --help IBM "")

file(READ_ELF "${DEMO}" RUNPATH runpath RPATH rpath CAPTURE_ERROR not_elf)
foreach(entry IN LISTS runpath rpath)
  if(entry STREQUAL "")
    message(FATAL_ERROR "${DEMO} has an empty run path entry: ${runpath}")
  endif()
endforeach()
