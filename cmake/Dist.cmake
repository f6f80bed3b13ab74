# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The release archive, quandor-<version>.tar.gz, and its SHA-256 sum, made
# from the committed tree (HEAD) by git archive: every committed file but
# those .gitattributes marks export-ignore, under the folder quandor-<version>/,
# with the commit's time on every file, names in the tree's sorted order and
# root as their owner, so one commit gives the same bytes from any clone,
# whatever its git settings, its own attributes (.git/info/attributes) and
# filters: the clone is asked only which commit HEAD is and where its objects
# are, with the user's settings, so that the user's trust in a clone owned by
# another (safe.directory) holds; the archive is made by a git folder of its
# own that borrows those objects and has no settings at all. Its name and its
# contents are both HEAD's: uncommitted changes are in neither.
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
# A relative folder is the caller's, read once here: git runs in the clone.
# (A script's current binary folder is the folder it is run from.)
foreach(dir IN ITEMS SOURCE_DIR OUTPUT_DIR)
  cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
endforeach()
find_program(GIT git REQUIRED)

# The commit, and the clone's objects, as the user's git sees them.
set(asked "")
foreach(question IN ITEMS "--verify;HEAD^{commit}" "--path-format=absolute;--git-common-dir")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse ${question}
                  RESULT_VARIABLE status OUTPUT_VARIABLE answer ERROR_VARIABLE said
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git cannot read the clone ${SOURCE_DIR}, or it has no commit:\n${said}")
  endif()
  list(APPEND asked "${answer}")
endforeach()
list(GET asked 0 commit)
list(GET asked 1 common)

# A git folder of the archive's own, with the clone's objects and nothing
# else: git as the commit alone decides, whatever the user's, the system's or
# the clone's settings and attributes: no line-end conversion, the default
# modes, and git's own gzip.
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(own "${OUTPUT_DIR}/.quandor-dist.git")
file(REMOVE_RECURSE "${own}")
set(git env GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null "${GIT}" "--git-dir=${own}"
        -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null
        -c tar.umask=0002 "-c" "tar.tar.gz.command=git archive gzip")
execute_process(COMMAND ${git} init -q --bare "${own}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git could not make ${own}")
endif()
file(WRITE "${own}/objects/info/alternates" "${common}/objects\n")

# The name is the version of the commit archived, not of the working tree.
foreach(file IN ITEMS src/Quandor/Version.h CHANGELOG.md)
  get_filename_component(leaf "${file}" NAME)
  execute_process(COMMAND ${git} show "${commit}:${file}" OUTPUT_FILE "${OUTPUT_DIR}/HEAD-${leaf}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE "${own}")
    message(FATAL_ERROR "${SOURCE_DIR} has no committed ${file}")
  endif()
endforeach()
set(VERSION_HEADER "${OUTPUT_DIR}/HEAD-Version.h")
set(CHANGELOG "${OUTPUT_DIR}/HEAD-CHANGELOG.md")
include("${SOURCE_DIR}/cmake/Version.cmake")
file(REMOVE "${VERSION_HEADER}" "${CHANGELOG}")

set(name "quandor-${QUANDOR_VERSION_TEXT}")
set(archive "${OUTPUT_DIR}/${name}.tar.gz")
execute_process(COMMAND ${git} archive --format=tar.gz "--prefix=${name}/" -o "${archive}"
                        "${commit}"
                RESULT_VARIABLE status)
file(REMOVE_RECURSE "${own}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git archive of ${SOURCE_DIR} failed (${status})")
endif()
file(SHA256 "${archive}" sum)
file(WRITE "${archive}.sha256" "${sum}  ${name}.tar.gz\n")
message(STATUS "${archive}: ${sum}")
