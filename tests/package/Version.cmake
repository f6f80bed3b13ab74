# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The installed package takes a request for its own minor version, for its
# exact version, and for its one component; it refuses the previous and the
# next minor version, the next major version, its minor version asked as
# EXACT (CMake compares 0.1 with 0.1.0), and a component it does not have. A
# pre-release sorts below its release: it refuses the release, exact or not,
# and takes only the versions below it of its minor version (none, before a
# .0, whose requests then ask for no version). The accepted requests show that
# a refusal comes from the package, not from a probe that cannot find it. It
# is found under either spelling of its name.
# Expects: SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

set(VERSION "${PACKAGE_VERSION}")
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
math(EXPR next_minor "${minor} + 1")
math(EXPR next_major "${major} + 1")
set(refused "${major}.${next_minor}" "${next_major}.0" "${major}.${minor} EXACT")
# "any" asks for no version.
set(accepted any)
if(NOT PRERELEASE)
  list(APPEND accepted "${major}.${minor}" "${VERSION} EXACT")
elseif(patch GREATER 0)
  math(EXPR previous_patch "${patch} - 1")
  list(APPEND accepted "${major}.${minor}" "${major}.${minor}.${previous_patch}")
  list(APPEND refused "${VERSION} EXACT" "${VERSION}")
else()
  list(APPEND refused "${VERSION} EXACT" "${VERSION}" "${major}.${minor}")
endif()
if(minor GREATER 0)
  math(EXPR previous_minor "${minor} - 1")
  list(APPEND refused "${major}.${previous_minor}")
endif()

# The probe enables no language, so CMake knows no library architecture to
# search under: it is pointed at the package's folder.

# Sets `status` to 0 when the package, asked for by `name`, accepts `request`
# (a version, and EXACT) for the components given.
function(probe name request)
  if(request STREQUAL "any")
    set(request "")
  endif()
  separate_arguments(request)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}/probe" -B "${SCRATCH}"
            -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
            "-D${name}_DIR=${PACKAGE_DIR}" "-DQUANDOR_PACKAGE=${name}"
            "-DQUANDOR_REQUEST=${request}" "-DQUANDOR_COMPONENTS=${ARGN}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE_RECURSE "${SCRATCH}")
  set(status "${result}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(name IN ITEMS Quandor quandor)
  foreach(request IN LISTS accepted)
    probe(${name} "${request}" quandor)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the package ${VERSION}, as ${name}, refuses ${request}:\n${out}")
    endif()
  endforeach()
endforeach()
foreach(request IN LISTS refused)
  probe(Quandor "${request}" quandor)
  if(status EQUAL 0)
    message(FATAL_ERROR "the package ${VERSION} accepts ${request}")
  endif()
endforeach()
probe(Quandor any nosuch)
if(status EQUAL 0)
  message(FATAL_ERROR "the package accepts the component nosuch")
endif()
