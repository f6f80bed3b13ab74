# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# A program built as this build builds its own: its compiler line and the
# project's warnings, at the compile and at the link, optimised.
# Expects: SCRATCH, UNITS_DIR (the program's sources: its .cpp files).
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(GLOB units "${UNITS_DIR}/*.cpp")
set(objects "")
foreach(unit IN LISTS units)
  get_filename_component(name "${unit}" NAME_WE)
  run(${COMPILE} ${WARNINGS} -O2 -c "${unit}" -o "${SCRATCH}/${name}.o")
  list(APPEND objects "${SCRATCH}/${name}.o")
endforeach()
run(${COMPILE} ${LINK_WARNINGS} -O2 ${objects} -o "${SCRATCH}/program${EXE_SUFFIX}")
