# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Builds consumer/ as a user with this build's setup would, and runs it: with
# PREFIX, against the installed package, found by CMake; without, with the
# source tree added by add_subdirectory, as a parent project that installs its
# program and its own licence. The parent's install then keeps the parent's
# files whole and holds the program's shared library, and nothing else of
# Quandor's unless it asks with QUANDOR_INSTALL=ON, which puts Quandor's
# documents in a folder of their own; the installed program runs.
# Expects: ROUTE (installed or subdirectory), SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

set(setup ${SETUP})
set(program_dir "${SCRATCH}")
if(SETUP MATCHES "Multi-Config")
  set(program_dir "${SCRATCH}/${BUILD_TYPE}")
endif()

# Configures and builds the consumer with the options given, and runs it. The
# build folder is made anew, unless KEEP is given: a reconfigure that changes
# nothing compiled then rebuilds nothing.
function(build_and_run)
  if(NOT ARGV0 STREQUAL "KEEP")
    file(REMOVE_RECURSE "${SCRATCH}")
  endif()
  list(REMOVE_ITEM ARGN KEEP)
  run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${SCRATCH}"
      ${setup} "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" ${ARGN})
  run("${CMAKE_COMMAND}" --build "${SCRATCH}" --config "${BUILD_TYPE}")
  expect_output("${program_dir}/consumer${EXE_SUFFIX}" "${expected_consumer}")
endfunction()

if(ROUTE STREQUAL "installed")
  # A cross build finds packages only under its roots, so the prefix is one.
  # Any more prefixes go in the environment, which takes a path list.
  set(prefixes ${PACKAGE_PREFIXES})
  list(POP_FRONT prefixes root)
  if(CMAKE_HOST_WIN32)
    set(ENV{CMAKE_PREFIX_PATH} "${prefixes}")
  else()
    string(REPLACE ";" ":" more "${prefixes}")
    set(ENV{CMAKE_PREFIX_PATH} "${more}")
  endif()
  build_and_run("-DCMAKE_PREFIX_PATH=${root}" "-DCMAKE_FIND_ROOT_PATH=${root}")
  file(REMOVE_RECURSE "${SCRATCH}")
  return()
endif()

# The installed files whose names are Quandor's, relative to the prefix.
function(quandor_files out)
  file(GLOB_RECURSE files RELATIVE "${SCRATCH}/prefix" "${SCRATCH}/prefix/*")
  list(FILTER files INCLUDE REGEX "[Qq]uandor")
  list(FILTER files EXCLUDE REGEX "QuandorConsumer/LICENSE$")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

file(READ "${CMAKE_CURRENT_LIST_DIR}/consumer/LICENSE" parent_licence)
file(READ "${SOURCE_DIR}/LICENSE" quandor_licence)
# A parent that says nothing gets what one that says OFF gets. The three share
# one build folder, the first on a fresh cache.
file(REMOVE_RECURSE "${SCRATCH}")
foreach(asked IN ITEMS nothing OFF ON)
  set(install OFF)
  set(option "")
  if(NOT asked STREQUAL "nothing")
    set(install ${asked})
    set(option "-DQUANDOR_INSTALL=${asked}")
  endif()
  build_and_run(KEEP "-DQUANDOR_SOURCE_DIR=${SOURCE_DIR}" ${option})
  file(REMOVE_RECURSE "${SCRATCH}/prefix")
  run("${CMAKE_COMMAND}" --install "${SCRATCH}" --config "${BUILD_TYPE}"
      --prefix "${SCRATCH}/prefix")
  set(licence "${SCRATCH}/prefix/share/doc/QuandorConsumer/LICENSE")
  if(EXISTS "${licence}")
    file(READ "${licence}" licence)
  endif()
  if(NOT licence STREQUAL parent_licence)
    message(FATAL_ERROR "with QUANDOR_INSTALL ${asked}, the parent's licence is lost "
                        "or overwritten: \"${licence}\"")
  endif()
  quandor_files(files)
  if(install)
    set(docs "${SCRATCH}/prefix/share/doc/quandor")
    if(NOT EXISTS "${docs}/LICENSE" OR NOT EXISTS "${docs}/CHANGELOG.md")
      message(FATAL_ERROR "Quandor's documents are not in share/doc/quandor: ${files}")
    endif()
    file(READ "${docs}/LICENSE" licence)
    if(NOT licence STREQUAL quandor_licence)
      message(FATAL_ERROR "share/doc/quandor/LICENSE is not Quandor's")
    endif()
  else()
    set(strangers ${files})
    if(SHARED)
      list(FILTER strangers EXCLUDE REGEX "(^|/)(lib)?quandor[^/]*\\.(so\\.[0-9][0-9a-z.+-]*|dll)$")
    endif()
    if(strangers OR (SHARED AND NOT files))
      message(FATAL_ERROR "the parent's install holds of Quandor's: ${files} "
                          "(the shared library alone, and only for a shared build)")
    endif()
  endif()
  file(GLOB installed_program "${SCRATCH}/prefix/*/consumer${EXE_SUFFIX}")
  expect_output("${installed_program}" "${expected_consumer}")
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
