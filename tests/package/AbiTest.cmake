# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Compares the shared library's ABI with the baseline committed beside the
# sources, as seen through the public headers. Any difference fails, even one
# that abidiff calls compatible: a public class's constructors are inline in
# its headers, so a class that grows a member breaks the programs built
# against it. abidiff is handed a folder that holds the public headers alone,
# a copy of those directly in src/Quandor/: it reads a folder's subfolders
# too, and it filters out every change to a type that is not declared in a
# folder it is given, whatever the headers named one by one.
#
# With MUTATION, the check's own control: the baseline is edited so that it
# differs from any library built from these sources, by `layout` (Client is
# larger) or `removed` (a function the library does not define), and abidiff
# must report that difference.
#
# With WRITE=ON, the baseline is rewritten from the library, in the commit
# that changes the ABI: cmake --build --preset abi --target abi-baseline.
# Type ids are hashes of the types, so that a change renumbers nothing else.
# Expects: ABIDIFF or ABIDW, BASELINE, LIBRARY, SOURCE_DIR, SCRATCH; MUTATION
# or WRITE (optional).
file(REMOVE_RECURSE "${SCRATCH}")
file(GLOB public_headers "${SOURCE_DIR}/src/Quandor/*.h")
file(COPY ${public_headers} DESTINATION "${SCRATCH}/include/Quandor")
set(headers "${SCRATCH}/include")

if(WRITE)
  execute_process(COMMAND "${ABIDW}" --no-corpus-path --no-comp-dir-path --short-locs
                          --type-id-style hash --headers-dir "${headers}"
                          --out-file "${BASELINE}" "${LIBRARY}"
                  RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${SCRATCH}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "abidw failed (exit ${status}) on ${LIBRARY}")
  endif()
  return()
endif()

set(baseline "${BASELINE}")
if(MUTATION)
  file(READ "${BASELINE}" abi)
  if(MUTATION STREQUAL "layout")
    string(REGEX REPLACE "(<class-decl name='Client' size-in-bits=')[0-9]+'" "\\1448'"
           mutated "${abi}")
    set(expected "size changed")
  elseif(MUTATION STREQUAL "removed")
    string(REPLACE "6Client6chargeE" "6Client7chargedE" mutated "${abi}")
    set(expected "1 Removed function")
  else()
    message(FATAL_ERROR "no mutation ${MUTATION}")
  endif()
  if(mutated STREQUAL abi)
    message(FATAL_ERROR "the ${MUTATION} mutation changed nothing in ${BASELINE}")
  endif()
  set(baseline "${SCRATCH}/${MUTATION}.abi")
  file(WRITE "${baseline}" "${mutated}")
endif()

execute_process(COMMAND "${ABIDIFF}" --headers-dir2 "${headers}" "${baseline}" "${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
file(REMOVE_RECURSE "${SCRATCH}")
if(NOT MUTATION)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ABI differs from ${BASELINE} (abidiff exit ${status}):\n"
                        "${report}")
  endif()
  return()
endif()
if(status EQUAL 0 OR NOT report MATCHES "${expected}")
  message(FATAL_ERROR "abidiff does not see the ${MUTATION} change (exit ${status}, "
                      "no \"${expected}\"):\n${report}")
endif()
message(STATUS "abidiff sees the ${MUTATION} change (exit ${status})")
