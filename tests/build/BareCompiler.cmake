# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The sources build with nothing but a compiler, as a Makefile or another
# build system would build them: every unit of the library and the demo, the
# sources' folder on the include path, no macro defined. The demo so built
# prints its transcript.
# Expects: SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

set(compile ${COMPILE})
file(GLOB units "${SOURCE_DIR}/src/Quandor/*.cpp")
file(MAKE_DIRECTORY "${SCRATCH}")
set(program "${SCRATCH}/quandor-demo${EXE_SUFFIX}")
run(${compile} "-I${SOURCE_DIR}/src" "${SOURCE_DIR}/src/main.cpp" ${units}
    -o "${program}")
expect_output("${program}" "${expected_demo}")
file(REMOVE_RECURSE "${SCRATCH}")
