# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The version is written once, in src/Quandor/Version.h; this reads it for
# project(VERSION), before any language is enabled, and says what it
# promises. Before 1.0 each minor release may break the interface, so the
# minor version is part of the SONAME (libquandor.so.0.<minor>) and of what
# the package calls compatible (0.<minor>.x only); from 1.0 on, the major
# version alone. A pre-release, the tree between two releases, is
# <version>-dev, and its SONAME has +dev after it (libquandor.so.0.3+dev,
# which Debian names libquandor0.3+dev). Its packages' version sorts below
# the release it comes before, and above the one before that, in CMake,
# pkg-config and Meson alike, so that no request for the release takes it:
# X.Y.dev before X.Y.0, and X.Y.<Z-1>.dev before X.Y.Z (a word sorts before
# a number where the other has one, and a version with more parts after the
# same ones sorts after it).
#
# Sets QUANDOR_VERSION (the three numbers, the release's), QUANDOR_PRERELEASE
# (ON in a pre-release), QUANDOR_VERSION_TEXT (the version as the header's
# QUANDOR_VERSION reads, -dev and all), QUANDOR_PACKAGE_VERSION (the
# packages' own, as above), QUANDOR_SOVERSION, QUANDOR_COMPATIBILITY and
# QUANDOR_RELEASE_DATE.
#
# As a script it prints QUANDOR_VERSION_TEXT, and with -D CHECK_RELEASE=ON
# fails unless CHANGELOG.md agrees with it: a release has its dated entry,
# "## [X.Y.Z] - YYYY-MM-DD", and a pre-release none yet. That is a step of
# CI's own rather than a test, so that a bump of Version.h alone still passes
# every test while the release is prepared. VERSION_HEADER and CHANGELOG may
# name other files to read.
#   cmake [-D CHECK_RELEASE=ON] -P cmake/Version.cmake

if(NOT DEFINED VERSION_HEADER)
  set(VERSION_HEADER "${CMAKE_CURRENT_LIST_DIR}/../src/Quandor/Version.h")
endif()
if(NOT DEFINED CHANGELOG)
  set(CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md")
endif()
file(STRINGS "${VERSION_HEADER}" lines
     REGEX "^#define QUANDOR_VERSION_(MAJOR|MINOR|PATCH|PRERELEASE) ")
foreach(part IN ITEMS MAJOR MINOR PATCH PRERELEASE)
  if(NOT lines MATCHES "QUANDOR_VERSION_${part} ([0-9]+)")
    message(FATAL_ERROR "Quandor/Version.h defines no QUANDOR_VERSION_${part}")
  endif()
  set(QUANDOR_VERSION_${part} "${CMAKE_MATCH_1}")
endforeach()
set(QUANDOR_VERSION
    "${QUANDOR_VERSION_MAJOR}.${QUANDOR_VERSION_MINOR}.${QUANDOR_VERSION_PATCH}")
set(dev "")
set(QUANDOR_PRERELEASE OFF)
if(QUANDOR_VERSION_PRERELEASE)
  set(dev "-dev")
  set(QUANDOR_PRERELEASE ON)
endif()
set(QUANDOR_VERSION_TEXT "${QUANDOR_VERSION}${dev}")
set(QUANDOR_PACKAGE_VERSION "${QUANDOR_VERSION}")
if(QUANDOR_PRERELEASE AND QUANDOR_VERSION_PATCH EQUAL 0)
  set(QUANDOR_PACKAGE_VERSION "${QUANDOR_VERSION_MAJOR}.${QUANDOR_VERSION_MINOR}.dev")
elseif(QUANDOR_PRERELEASE)
  math(EXPR before "${QUANDOR_VERSION_PATCH} - 1")
  set(QUANDOR_PACKAGE_VERSION "${QUANDOR_VERSION_MAJOR}.${QUANDOR_VERSION_MINOR}.${before}.dev")
endif()

if(QUANDOR_VERSION_MAJOR EQUAL 0)
  set(QUANDOR_SOVERSION "0.${QUANDOR_VERSION_MINOR}")
  set(QUANDOR_COMPATIBILITY SameMinorVersion)
else()
  set(QUANDOR_SOVERSION "${QUANDOR_VERSION_MAJOR}")
  set(QUANDOR_COMPATIBILITY SameMajorVersion)
endif()
if(QUANDOR_PRERELEASE)
  string(APPEND QUANDOR_SOVERSION "+dev")
endif()

# The release's date, for the manual page: that of the CHANGELOG.md entry for
# this version, or, in a pre-release or while a release is prepared and its
# entry not yet written, of the newest entry (CHECK_RELEASE refuses a release
# without its entry).
file(STRINGS "${CHANGELOG}" releases
     REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] - [0-9]+-[0-9]+-[0-9]+$")
string(REPLACE "." "\\." escaped_version "${QUANDOR_VERSION}")
set(QUANDOR_RELEASE_DATE "")
set(newest "")
foreach(release IN LISTS releases)
  string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" date "${release}")
  if(release MATCHES "^## \\[${escaped_version}\\]")
    set(QUANDOR_RELEASE_DATE "${date}")
    break()
  elseif(NOT newest)
    set(newest "${date}")
  endif()
endforeach()
set(entry "${QUANDOR_RELEASE_DATE}")
if(QUANDOR_RELEASE_DATE STREQUAL "")
  set(QUANDOR_RELEASE_DATE "${newest}")
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(CHECK_RELEASE AND NOT QUANDOR_PRERELEASE AND entry STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG} has no entry \"## [${QUANDOR_VERSION}] - "
                        "YYYY-MM-DD\" for the version in ${VERSION_HEADER}")
  elseif(CHECK_RELEASE AND QUANDOR_PRERELEASE AND NOT entry STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG} has an entry for ${QUANDOR_VERSION}, which "
                        "${VERSION_HEADER} says is not released yet "
                        "(QUANDOR_VERSION_PRERELEASE 1)")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${QUANDOR_VERSION_TEXT}")
endif()
