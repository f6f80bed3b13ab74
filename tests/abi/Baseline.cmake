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
# The check's controls hand it a planted BASELINE instead of the committed
# one (tests/abi/CMakeLists.txt plants them), and must see it fail, by the
# same path as the check itself.
#
# With WRITE=ON, the baseline is rewritten from the library, in the commit
# that changes the ABI: cmake --build --preset abi-baseline.
# Type ids are hashes of the types, so that a change renumbers nothing else,
# and no line numbers are kept, so that an edit moves nothing: adding a
# function adds its own lines.
# Expects: ABIDIFF or ABIDW, the library's SONAME, SCRATCH; BASELINE
# (default: the committed one) or WRITE (optional).
include("${FACTS}")
if(NOT DEFINED BASELINE)
  set(BASELINE "${SOURCE_DIR}/abi/libquandor.abi")
endif()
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

# abidiff first, so that its verdict is seen whether the bytes differ or not.
execute_process(COMMAND "${ABIDIFF}" --headers-dir2 "${headers}" "${BASELINE}" "${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  file(REMOVE_RECURSE "${SCRATCH}")
  message(FATAL_ERROR "the ABI differs from ${BASELINE} (abidiff exit ${status}):\n"
                      "${report}\nA change to the ABI rewrites the baseline in its commit "
                      "(expect every declaration the change reaches, the types of a new "
                      "member among them, to be rewritten): ${rewrite}")
endif()

# The baseline is what abidw writes of the library, to the byte: one that
# abidiff takes but that differs (declarations it lacks, or in another order)
# would turn the next change's diff into a rewrite of blocks that did not
# change.
file(READ "${BASELINE}" committed)
written_baseline(written)
file(REMOVE_RECURSE "${SCRATCH}")
if(NOT committed STREQUAL written)
  message(FATAL_ERROR "${BASELINE} is stale: it is not what abidw writes of the library, "
                      "though abidiff finds the same ABI in both. Rewrite it: ${rewrite}")
endif()
