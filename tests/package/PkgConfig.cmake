# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# consumer/main.cpp compiled as a project without CMake would, with the line
# the README gives run by a POSIX shell: the compiler line of this build and
# the flags pkg-config gives for the installed package, nothing else from it.
# For the prefix as installed, the plain line; for a copy of the prefix in a
# folder whose name holds a space, the line through eval, which undoes the
# escapes pkg-config writes. A run path finds a shared library; a static one
# leaves it unused. pkg-config gives the package's version, and sorts a
# pre-release below its release: it is less than that release, never equal.
# Expects: PKG_CONFIG, SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

unset(ENV{PKG_CONFIG_PATH})
set(ENV{PKG_CONFIG_LIBDIR} "${PC_DIR}")
execute_process(COMMAND "${PKG_CONFIG}" --modversion quandor RESULT_VARIABLE status
                OUTPUT_VARIABLE modversion OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config found no quandor in ${PC_DIR}")
elseif(NOT modversion STREQUAL SORTED_VERSION)
  message(FATAL_ERROR "pkg-config gives the version \"${modversion}\", not ${SORTED_VERSION}")
endif()
foreach(relation IN ITEMS "<" "=")
  execute_process(COMMAND "${PKG_CONFIG}" --exists "quandor ${relation} ${PACKAGE_VERSION}"
                  RESULT_VARIABLE status)
  set(holds OFF)
  if(status EQUAL 0)
    set(holds ON)
  endif()
  set(expected OFF)
  if((relation STREQUAL "<" AND PRERELEASE) OR (relation STREQUAL "=" AND NOT PRERELEASE))
    set(expected ON)
  endif()
  if(NOT holds STREQUAL expected)
    message(FATAL_ERROR "pkg-config takes \"quandor ${relation} ${PACKAGE_VERSION}\" as "
                        "${holds} of quandor ${modversion}, not ${expected}")
  endif()
endforeach()

set(compile ${CONSUMER_COMPILE})
file(RELATIVE_PATH pc_in_prefix "${PREFIX}" "${PC_DIR}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(COPY "${PREFIX}/" DESTINATION "${SCRATCH}/with space")

foreach(prefix IN ITEMS "${PREFIX}" "${SCRATCH}/with space")
  set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/${pc_in_prefix}")
  get_filename_component(libdir "${prefix}/${pc_in_prefix}" DIRECTORY)
  set(program "${SCRATCH}/consumer${EXE_SUFFIX}")
  shell_command(line ${compile} "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp")
  shell_command(tail -o "${program}" "-Wl,-rpath,${libdir}")
  shell_command(pkg_config "${PKG_CONFIG}")
  set(line "${line} $(${pkg_config} --cflags --libs quandor) ${tail}")
  if(prefix MATCHES " ")
    set(line "eval \"${line}\"")
  endif()
  run(sh -c "${line}")
  expect_output("${program}" "${expected_consumer}")
  file(REMOVE "${program}")
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
