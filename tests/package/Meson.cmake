# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# consumer/main.cpp built with Meson against the installed package, found by
# METHOD (pkg-config or cmake), as Meson's log must say, and run; by either,
# Meson sorts a pre-release below its release (meson/meson.build). The
# consumer's compiler is this build's; it names no standard library, which the
# package gives.
# Expects: MESON, METHOD, SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/meson/" DESTINATION "${SCRATCH}/source" NO_SOURCE_PERMISSIONS)
file(COPY "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" DESTINATION "${SCRATCH}/source" NO_SOURCE_PERMISSIONS)
set(ENV{PKG_CONFIG_LIBDIR} "${PC_DIR}")
unset(ENV{PKG_CONFIG_PATH})
set(ENV{CXX} "${COMPILER}")
unset(ENV{CXXFLAGS})
unset(ENV{LDFLAGS})
list(JOIN PACKAGE_PREFIXES "," prefixes)
if(PRERELEASE)
  set(prerelease true)
else()
  set(prerelease false)
endif()
run("${MESON}" setup "${SCRATCH}/build" "${SCRATCH}/source" "-Dmethod=${METHOD}"
    "-Drelease=${PACKAGE_VERSION}" "-Dprerelease=${prerelease}"
    "-Dcmake_prefix_path=${prefixes}" --buildtype=release)
# Meson's log says which method found the package: the one asked for.
set(finder_pkg-config "pkg-config")
set(finder_cmake "CMake")
file(STRINGS "${SCRATCH}/build/meson-logs/meson-log.txt" finders
     REGEX "^Determining dependency 'quandor' with ")
if(NOT finders MATCHES "with ${finder_${METHOD}} executable"
   OR finders MATCHES "with (pkg-config|CMake) executable.*with")
  message(FATAL_ERROR "Meson was to find the package by ${METHOD}, and its log says: "
                      "${finders}")
endif()
run("${MESON}" compile -C "${SCRATCH}/build")
expect_output("${SCRATCH}/build/consumer" "${expected_consumer}")
file(REMOVE_RECURSE "${SCRATCH}")
