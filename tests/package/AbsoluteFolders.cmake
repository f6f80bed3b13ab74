# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The install folders given as absolute paths, as some distributions' build
# tools give every one: in one layout the library folder, in the other the
# programs' folder, with the headers' folder outside the prefix in both. The
# project is configured each way in one scratch build folder, built and
# installed; the installed demo starts and prints its transcript (its run
# path leads to the library), and a program compiled with what the installed
# pkg-config file gives builds and runs (its folders are the ones given, not
# appended to the prefix); and an install into another prefix, whose files
# would name the configured one, is refused, each component's alone too. In a
# third layout only the headers' folder is absolute, which ties nothing: an
# install into another prefix works, and its demo runs.
# Expects: SCRATCH, PKG_CONFIG (optional).
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

# CMake refuses an installed include folder inside the source tree, where
# the build folder is: the prefix is made in the system's temporary folder.
file(REMOVE_RECURSE "${SCRATCH}")
set(temporary "$ENV{TMPDIR}")
if(NOT IS_DIRECTORY "${temporary}")
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(outside "${temporary}/quandor-absolute-folders-${tag}")
set(prefix "${outside}/prefix")
set(includedir "${outside}/elsewhere/include")

foreach(layout IN ITEMS "${prefix}/lib;bin" "lib;${prefix}/bin" "lib;bin")
  list(GET layout 0 libdir)
  list(GET layout 1 bindir)
  file(REMOVE_RECURSE "${outside}")
  run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}/build" ${SETUP}
      "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_INSTALL_PREFIX=${prefix}"
      "-DCMAKE_INSTALL_LIBDIR=${libdir}" "-DCMAKE_INSTALL_BINDIR=${bindir}"
      "-DCMAKE_INSTALL_INCLUDEDIR=${includedir}")
  run("${CMAKE_COMMAND}" --build "${SCRATCH}/build" --config "${BUILD_TYPE}")
  run("${CMAKE_COMMAND}" --install "${SCRATCH}/build" --config "${BUILD_TYPE}")
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${prefix}")
  cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY "${prefix}")
  expect_output("${bindir}/quandor-demo${EXE_SUFFIX}" "${expected_demo}")
  # Installed the README's way, into another prefix than the one configured,
  # whole or a component alone, it is refused, saying why, and installs
  # nothing there; where only the headers' folder is absolute, it works.
  foreach(component IN ITEMS "" Quandor_Runtime Quandor_Development)
    set(only "")
    set(shown "")
    if(component)
      set(only --component ${component})
      set(shown " of ${component}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${SCRATCH}/build" --config "${BUILD_TYPE}"
                            --prefix "${outside}/other" ${only}
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
    if(layout STREQUAL "lib;bin")
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "with only the headers' folder absolute, an install${shown} into "
                            "another prefix failed (exit ${status}): ${said}")
      endif()
    elseif(status EQUAL 0 OR EXISTS "${outside}/other"
           OR NOT said MATCHES "An install into ${outside}/other is refused: with CMAKE_INSTALL_")
      message(FATAL_ERROR "an install${shown} into another prefix was not refused "
                          "(exit ${status}): ${said}")
    endif()
  endforeach()
  if(layout STREQUAL "lib;bin")
    expect_output("${outside}/other/bin/quandor-demo${EXE_SUFFIX}" "${expected_demo}")
  endif()

  if(PKG_CONFIG)
    unset(ENV{PKG_CONFIG_PATH})
    set(ENV{PKG_CONFIG_LIBDIR} "${libdir}/pkgconfig")
    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs quandor RESULT_VARIABLE status
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "pkg-config found no quandor in ${libdir}/pkgconfig")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(program "${SCRATCH}/consumer${EXE_SUFFIX}")
    run(${CONSUMER_COMPILE} "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" ${flags}
        "-Wl,-rpath,${libdir}" -o "${program}")
    expect_output("${program}" "${expected_consumer}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}" "${outside}")
