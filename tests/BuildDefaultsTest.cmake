# Configures the project at the top level in a scratch folder, as a user would,
# and reads the compile commands of one library unit: without a build type it
# is a Release build (-O3 -DNDEBUG), as C++17 without extensions, with no
# warnings as errors and without the tests; a build type, standard and
# extensions given are kept.
# Expects: SOURCE_DIR, SCRATCH, GENERATOR, MAKE_PROGRAM.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

# A multi-config generator has no one build type; its single-config twin has.
string(REPLACE " Multi-Config" "" GENERATOR "${GENERATOR}")

# Configures with the settings given and sets `command` to the compile command
# of the pricing unit, and `type` to the build type in the cache.
function(configure)
  file(REMOVE_RECURSE "${SCRATCH}")
  run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}" -G "${GENERATOR}"
      "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
      ${ARGV})
  file(READ "${SCRATCH}/compile_commands.json" commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  set(command "")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file MATCHES "/tests/")
      message(FATAL_ERROR "a plain build compiles the tests: ${file}")
    endif()
    if(file MATCHES "StockInfoRequest.cpp$")
      string(JSON command GET "${commands}" ${i} command)
    endif()
  endforeach()
  file(STRINGS "${SCRATCH}/CMakeCache.txt" type REGEX "^CMAKE_BUILD_TYPE:")
  set(command "${command} " PARENT_SCOPE)
  set(type "${type}" PARENT_SCOPE)
endfunction()

function(expect what pattern)
  if(NOT "${${what}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what} does not match '${pattern}': ${${what}}")
  endif()
endfunction()

configure(-DCMAKE_BUILD_TYPE=)
expect(type "=Release$")
expect(command " -O3 .*-DNDEBUG ")
expect(command " -std=c\\+\\+17 ")
if(command MATCHES " -Werror ")
  message(FATAL_ERROR "a plain build treats warnings as errors: ${command}")
endif()

configure(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_STANDARD=20
          -DCMAKE_CXX_EXTENSIONS=ON)
expect(type "=Debug$")
expect(command " -std=gnu\\+\\+20 ")

file(REMOVE_RECURSE "${SCRATCH}")
