# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Installs the demo and the documents (component Quandor_Runtime) and the
# library with its headers, CMake package and pkg-config file
# (Quandor_Development), so that another project writes
# find_package(Quandor CONFIG REQUIRED) and links Quandor::quandor, or
# compiles with `pkg-config --cflags --libs quandor`.
# Every path in either is relative to the file itself, so the prefix can be
# moved; but a folder given as an absolute path stays where it is.

# Without QUANDOR_INSTALL, as under a parent that does not ask for Quandor's
# files, only a shared library is installed, for the parent's programs: no
# headers, package files or documents.
if(NOT QUANDOR_INSTALL)
  if(BUILD_SHARED_LIBS AND QUANDOR_INSTALL_RUNTIME)
    install(
      TARGETS quandor
      RUNTIME COMPONENT Quandor_Runtime
      LIBRARY COMPONENT Quandor_Runtime NAMELINK_SKIP
      ARCHIVE COMPONENT Quandor_Development EXCLUDE_FROM_ALL)
  endif()
  return()
endif()

include(CMakePackageConfigHelpers)

# The library's or the programs' folder given as an absolute path, beside a
# folder that is relative, ties what the package's files say of each other
# (the demo's run path, quandor.pc, the CMake package) to the prefix
# configured: an install into another prefix (cmake --install --prefix) is
# refused, before anything is installed, and configuring says so.
set(absolute "")
set(relative "")
foreach(dir IN ITEMS BINDIR LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    list(APPEND absolute CMAKE_INSTALL_${dir})
  else()
    list(APPEND relative CMAKE_INSTALL_${dir})
  endif()
endforeach()
if(absolute MATCHES "BINDIR|LIBDIR" AND relative)
  list(JOIN absolute " and " absolute)
  list(JOIN relative " and " relative)
  string(CONCAT tied "${absolute} absolute beside ${relative} relative: the installed "
         "files name the prefix ${CMAKE_INSTALL_PREFIX}")
  message(STATUS "Quandor's ${tied}, and an install into another prefix is refused")
  foreach(component IN ITEMS Quandor_Runtime Quandor_Development)
    install(CODE "if(NOT CMAKE_INSTALL_PREFIX STREQUAL [==[${CMAKE_INSTALL_PREFIX}]==])
  message(FATAL_ERROR \"An install into \${CMAKE_INSTALL_PREFIX} is refused: with ${tied}. \"
                      \"Configure with -DCMAKE_INSTALL_PREFIX=\${CMAKE_INSTALL_PREFIX} instead.\")
endif()" COMPONENT ${component})
  endforeach()
endif()

set(QUANDOR_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/quandor"
    CACHE STRING "Where the CMake package is installed, under the prefix")
mark_as_advanced(QUANDOR_PACKAGE_DIR)

install(
  TARGETS quandor
  EXPORT QuandorTargets
  RUNTIME COMPONENT Quandor_Runtime
  LIBRARY COMPONENT Quandor_Runtime NAMELINK_COMPONENT Quandor_Development
  ARCHIVE COMPONENT Quandor_Development)

if(TARGET quandor-demo)
  install(TARGETS quandor-demo RUNTIME COMPONENT Quandor_Runtime)
  install(
    FILES "${PROJECT_BINARY_DIR}/doc/quandor-demo.1"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
    COMPONENT Quandor_Runtime)
endif()

install(
  DIRECTORY "${PROJECT_SOURCE_DIR}/src/Quandor/"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/Quandor"
  COMPONENT Quandor_Development
  FILES_MATCHING
  PATTERN "*.h"
  PATTERN "internal" EXCLUDE)

# The documents go to a folder of Quandor's own, named as the package is,
# whatever a parent's CMAKE_INSTALL_DOCDIR; at the top level, a folder given
# as CMAKE_INSTALL_DOCDIR is taken.
if(QUANDOR_TOP_LEVEL AND NOT "$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(QUANDOR_DOC_DIR "${CMAKE_INSTALL_DOCDIR}")
else()
  set(QUANDOR_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/quandor")
endif()
install(
  FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
  DESTINATION "${QUANDOR_DOC_DIR}"
  COMPONENT Quandor_Runtime)

# The lower-case names are those CMake looks for under any spelling of the
# package's name: find_package(Quandor), find_package(quandor) and Meson's
# CMake method all find them.
configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/quandor-config.cmake.in"
  "${PROJECT_BINARY_DIR}/quandor-config.cmake"
  INSTALL_DESTINATION "${QUANDOR_PACKAGE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/quandor-config-version-release.cmake"
  VERSION ${QUANDOR_VERSION}
  COMPATIBILITY ${QUANDOR_COMPATIBILITY})
configure_file("${PROJECT_SOURCE_DIR}/cmake/quandor-config-version.cmake.in"
               "${PROJECT_BINARY_DIR}/quandor-config-version.cmake" @ONLY)

install(
  FILES "${PROJECT_BINARY_DIR}/quandor-config.cmake"
        "${PROJECT_BINARY_DIR}/quandor-config-version.cmake"
        "${PROJECT_BINARY_DIR}/quandor-config-version-release.cmake"
  DESTINATION "${QUANDOR_PACKAGE_DIR}"
  COMPONENT Quandor_Development)

install(
  EXPORT QuandorTargets
  FILE quandor-targets.cmake
  NAMESPACE Quandor::
  DESTINATION "${QUANDOR_PACKAGE_DIR}"
  COMPONENT Quandor_Development)

# pkg-config expands ${pcfiledir} to the folder the file is found in, so the
# prefix is written relative to it. A folder given as an absolute path is
# written as it is; and where the file's own folder is absolute, it stays
# where it is whatever the prefix, which is then written as configured.
set(QUANDOR_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${QUANDOR_PKGCONFIG_DIR}")
  set(QUANDOR_PKGCONFIG_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH up "/prefix/${QUANDOR_PKGCONFIG_DIR}" "/prefix")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(QUANDOR_PKGCONFIG_PREFIX "\${pcfiledir}/${up}")
endif()
foreach(dir IN ITEMS INCLUDEDIR LIBDIR)
  set(QUANDOR_PKGCONFIG_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(QUANDOR_PKGCONFIG_${dir} "${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(QUANDOR_PKGCONFIG_CFLAGS "")
set(QUANDOR_PKGCONFIG_LIBS "")
if(BUILD_SHARED_LIBS)
  string(APPEND QUANDOR_PKGCONFIG_CFLAGS " -DQUANDOR_SHARED")
endif()
foreach(flag IN LISTS QUANDOR_USER_COMPILE_FLAGS)
  string(APPEND QUANDOR_PKGCONFIG_CFLAGS " ${flag}")
endforeach()
foreach(flag IN LISTS QUANDOR_USER_LINK_FLAGS)
  string(APPEND QUANDOR_PKGCONFIG_LIBS " ${flag}")
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/cmake/quandor.pc.in"
               "${PROJECT_BINARY_DIR}/quandor.pc" @ONLY)
install(
  FILES "${PROJECT_BINARY_DIR}/quandor.pc"
  DESTINATION "${QUANDOR_PKGCONFIG_DIR}"
  COMPONENT Quandor_Development)
