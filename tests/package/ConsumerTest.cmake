# Builds consumer/ as a user with this build's setup would, and runs it: with
# PREFIX, against the installed package, found by CMake; without, with the
# source tree added by add_subdirectory.
# Expects: SOURCE_DIR, SCRATCH, SETUP (the consumer's CMake options, the
# generator among them, joined with "|"), BUILD_TYPE, EXE_SUFFIX, EMULATOR,
# CRLF, VERSION; PREFIX (optional).
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

string(REPLACE "|" ";" setup "${SETUP}")
if(DEFINED PREFIX)
  # A cross build finds packages only under its roots, so the prefix is one.
  list(APPEND setup "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_FIND_ROOT_PATH=${PREFIX}")
else()
  list(APPEND setup "-DQUANDOR_SOURCE_DIR=${SOURCE_DIR}")
endif()
set(program_dir "${SCRATCH}")
if(SETUP MATCHES "Multi-Config")
  set(program_dir "${SCRATCH}/${BUILD_TYPE}")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${SCRATCH}"
    ${setup} "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
run("${CMAKE_COMMAND}" --build "${SCRATCH}" --config "${BUILD_TYPE}")
expect_output("${program_dir}/consumer${EXE_SUFFIX}" "${expected_consumer}")
file(REMOVE_RECURSE "${SCRATCH}")
