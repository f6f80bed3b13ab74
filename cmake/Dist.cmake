# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The release archive, quandor-<version>.tar.gz, and its SHA-256 sum, made
# from the committed tree (HEAD) by git archive: every committed file but
# those .gitattributes marks export-ignore, under the folder quandor-<version>/,
# with the commit's time on every file, names in the tree's sorted order and
# root as their owner, so one commit gives the same bytes from any clone.
#
# Included by the project, it adds the target `dist`, which writes both into
# the build folder (a source tree without git, as an unpacked archive, has
# none). As a script, it writes them into OUTPUT_DIR:
#   cmake -D OUTPUT_DIR=<folder> [-D SOURCE_DIR=<clone>] -P cmake/Dist.cmake

if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(EXISTS "${PROJECT_SOURCE_DIR}/.git")
    add_custom_target(
      dist
      COMMAND ${CMAKE_COMMAND} -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
              -D "OUTPUT_DIR=${PROJECT_BINARY_DIR}" -P "${CMAKE_CURRENT_LIST_FILE}"
      COMMENT "Writing the release archive of the committed tree"
      VERBATIM)
  endif()
  return()
endif()

if(NOT DEFINED SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT DEFINED OUTPUT_DIR)
  message(FATAL_ERROR "Usage: cmake -D OUTPUT_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
include("${SOURCE_DIR}/cmake/Version.cmake")
find_program(GIT git REQUIRED)

set(name "quandor-${QUANDOR_VERSION_TEXT}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(archive "${OUTPUT_DIR}/${name}.tar.gz")
execute_process(
  COMMAND "${GIT}" -C "${SOURCE_DIR}" archive --format=tar.gz
          "--prefix=${name}/" -o "${archive}" HEAD
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git archive of ${SOURCE_DIR} failed (${status})")
endif()
file(SHA256 "${archive}" sum)
file(WRITE "${archive}.sha256" "${sum}  ${name}.tar.gz\n")
message(STATUS "${archive}: ${sum}")
