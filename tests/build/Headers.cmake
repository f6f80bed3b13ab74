# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Each header of the library compiles alone, first in its unit, with this
# build's compiler line and the project's warnings: a header that leans on
# another to include what it uses fails, whatever the units include first.
# Expects: SCRATCH; INCLUDE_DIR (default: the sources' folder), whose
# Quandor/ and Quandor/internal/ hold the headers.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

if(NOT DEFINED INCLUDE_DIR)
  set(INCLUDE_DIR "${SOURCE_DIR}/src")
endif()
file(GLOB headers RELATIVE "${INCLUDE_DIR}" "${INCLUDE_DIR}/Quandor/*.h"
     "${INCLUDE_DIR}/Quandor/internal/*.h")
if(NOT headers)
  message(FATAL_ERROR "no header in ${INCLUDE_DIR}/Quandor")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
set(failed "")
foreach(header IN LISTS headers)
  string(MAKE_C_IDENTIFIER "${header}" unit)
  set(unit "${SCRATCH}/${unit}.cpp")
  file(WRITE "${unit}" "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILE} ${WARNINGS} "-I${INCLUDE_DIR}" -fsyntax-only "${unit}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(APPEND failed "${header}")
    message("${out}")
  endif()
endforeach()
if(failed)
  list(JOIN failed ", " failed)
  message(FATAL_ERROR "these headers do not compile alone: ${failed}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
