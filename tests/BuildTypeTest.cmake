# Configures the project at the top level in a scratch folder: without a build
# type it is a Release build, and a build type given is kept.
# Expects: SOURCE_DIR, SCRATCH, GENERATOR, MAKE_PROGRAM.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

# A multi-config generator has no one build type; its single-config twin has.
string(REPLACE " Multi-Config" "" GENERATOR "${GENERATOR}")

foreach(given "" Debug)
  file(REMOVE_RECURSE "${SCRATCH}")
  run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}" -G "${GENERATOR}"
      "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_BUILD_TYPE=${given}")
  file(STRINGS "${SCRATCH}/CMakeCache.txt" type REGEX "^CMAKE_BUILD_TYPE:")
  if(given STREQUAL "")
    set(expected Release)
  else()
    set(expected "${given}")
  endif()
  if(NOT type MATCHES ":[A-Z]+=${expected}$")
    message(FATAL_ERROR "configured with build type '${given}', got: ${type}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
