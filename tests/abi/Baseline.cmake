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
# larger), `member` (the library's Client has a member, its balance, that the
# baseline's lacks) or `removed` (a function the library does not define), and
# abidiff must report that difference; or by `reordered` (below), which the
# check must refuse.
#
# With WRITE=ON, the baseline is rewritten from the library, in the commit
# that changes the ABI: cmake --build --preset abi-baseline.
# Type ids are hashes of the types, so that a change renumbers nothing else,
# and no line numbers are kept, so that an edit moves nothing: adding a
# function adds its own lines.
# Expects: ABIDIFF or ABIDW, the library's SONAME, SCRATCH; MUTATION or WRITE
# (optional).
include("${FACTS}")
set(BASELINE "${SOURCE_DIR}/abi/libquandor.abi")
file(REMOVE_RECURSE "${SCRATCH}")
file(GLOB public_headers "${SOURCE_DIR}/src/Quandor/*.h")
file(COPY ${public_headers} DESTINATION "${SCRATCH}/include/Quandor" NO_SOURCE_PERMISSIONS)
set(headers "${SCRATCH}/include")

# Sets `out` to the baseline of the library as abidw writes it. Each
# declaration keeps its header, by which abidiff tells the public types, but
# not its line, which every edit above it would change: all read line 1.
function(written_baseline out)
  execute_process(COMMAND "${ABIDW}" --no-corpus-path --no-comp-dir-path --short-locs
                          --type-id-style hash --headers-dir "${headers}"
                          --out-file "${SCRATCH}/written.abi" "${LIBRARY}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "abidw failed (exit ${status}) on ${LIBRARY}")
  endif()
  file(READ "${SCRATCH}/written.abi" abi)
  string(REGEX REPLACE " line='[0-9]+' column='[0-9]+'" " line='1' column='1'" abi "${abi}")
  set(${out} "${abi}" PARENT_SCOPE)
endfunction()

if(WRITE)
  written_baseline(abi)
  file(WRITE "${BASELINE}" "${abi}")
  file(REMOVE_RECURSE "${SCRATCH}")
  return()
endif()

set(rewrite "cmake --preset abi && cmake --build --preset abi-baseline")
# A release renames the library, and so does the pre-release after it, so
# the baseline is the last one's until the commit that renames the library
# rewrites it: every check against it is then moot.
file(STRINGS "${BASELINE}" corpus LIMIT_COUNT 1 REGEX "<abi-corpus ")
string(FIND "${corpus}" " soname='${SONAME}'" named)
if(named EQUAL -1)
  string(REGEX MATCH "soname='[^']*'" was "${corpus}")
  message(FATAL_ERROR "${BASELINE} is stale: it is the ABI of ${was}, and the library is "
                      "${SONAME}. The commit that renames the library (a release, or the "
                      "pre-release after it) rewrites it: ${rewrite}")
endif()

# The committed baseline is what abidw writes of the library, to the byte:
# one that abidiff takes but that differs (declarations it lacks, or in
# another order) would turn the next change's diff into a rewrite of blocks
# that did not change. Its control (`reordered`, which must fail) swaps two
# of the committed baseline's lines, which abidiff would take, on the way in:
# every run, the gate's and each control's, goes through the one comparison.
set(baseline "${BASELINE}")
file(READ "${BASELINE}" committed)
if(MUTATION STREQUAL "reordered")
  string(REGEX REPLACE "(\n    <elf-symbol [^\n]*)(\n    <elf-symbol [^\n]*)" "\\2\\1"
         committed "${committed}")
endif()
written_baseline(written)
if(NOT committed STREQUAL written)
  message(FATAL_ERROR "${BASELINE} is stale: it is not what abidw writes of the library, "
                      "though the two may have the same ABI. Rewrite it: ${rewrite}")
endif()

if(MUTATION AND NOT MUTATION STREQUAL "reordered")
  file(READ "${BASELINE}" abi)
  if(MUTATION STREQUAL "layout")
    string(REGEX REPLACE "(<class-decl name='Client' size-in-bits=')[0-9]+'" "\\1448'"
           mutated "${abi}")
    set(expected "size changed")
  elseif(MUTATION STREQUAL "member")
    string(REGEX REPLACE "<data-member [^>]*>[ \n]*<var-decl name='balance_'[^>]*/>[ \n]*</data-member>[ \n]*"
           "" mutated "${abi}")
    set(expected "1 data member insertion")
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
                        "${report}\nA change to the ABI rewrites the baseline in "
                        "its commit: ${rewrite}")
  endif()
  return()
endif()
if(status EQUAL 0 OR NOT report MATCHES "${expected}")
  message(FATAL_ERROR "abidiff does not see the ${MUTATION} change (exit ${status}, "
                      "no \"${expected}\"):\n${report}")
endif()
message(STATUS "abidiff sees the ${MUTATION} change (exit ${status})")
