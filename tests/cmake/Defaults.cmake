# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Configures the project in a scratch folder as a user would, and reads the
# compile commands it gives:
# - at the top level without a build type, a Release build (-O3 -DNDEBUG) of
#   the library and the demo, as C++17 without extensions, with no warnings as
#   errors and without the tests; a build type, standard and extensions given
#   are kept;
# - added by another project with add_subdirectory, the library alone: the
#   parent's build type stays empty, and the project's warnings stay off the
#   parent's own targets (package.subdirectory installs such a parent); a
#   parent's add_compile_options that change the standard library's layout
#   are seen, and handed to the library's users;
# - reconfigured with other flags, what the library hands its users follows;
# - memcheck and the benchmark, which would fail it, are refused together, and
#   a compiler that is not installed is named with its Debian package.
# Each configure uses the build's own toolchain and compiler.
# Expects: SCRATCH, PARENT_LIBCXX (whether to try a parent compiled with libc++).
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

# A multi-config generator has no one build type; its single-config twin has.
string(REPLACE " Multi-Config" "" GENERATOR "${GENERATOR}")
set(setup "-DCMAKE_CXX_COMPILER=${COMPILER}")
if(COMPILER_TARGET)
  list(APPEND setup "-DCMAKE_CXX_COMPILER_TARGET=${COMPILER_TARGET}")
endif()
if(TOOLCHAIN_FILE)
  list(APPEND setup "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
endif()

# Configures the project in `source` with the settings given. Sets `commands`
# to a list of "<file> <command>" entries, one per compiled file, relative to
# SOURCE_DIR, and `type` to the build type in the cache.
function(configure source)
  file(REMOVE_RECURSE "${SCRATCH}")
  run("${CMAKE_COMMAND}" -S "${source}" -B "${SCRATCH}" -G "${GENERATOR}"
      "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
      ${setup} ${ARGN})
  file(READ "${SCRATCH}/compile_commands.json" json)
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  set(found "")
  foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    string(JSON command GET "${json}" ${i} command)
    file(RELATIVE_PATH file "${SOURCE_DIR}" "${file}")
    string(REPLACE ";" " " command "${command}")
    list(APPEND found "${file} ${command} ")
  endforeach()
  file(STRINGS "${SCRATCH}/CMakeCache.txt" type REGEX "^CMAKE_BUILD_TYPE:")
  set(commands "${found}" PARENT_SCOPE)
  set(type "${type}" PARENT_SCOPE)
endfunction()

# Fails unless exactly one compiled file matches `file`, and sets `command` to
# its compile command.
function(command_of file)
  set(matches ${commands})
  list(FILTER matches INCLUDE REGEX "^${file} ")
  list(LENGTH matches n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "${n} compiled files match ${file}:\n${commands}")
  endif()
  set(command "${matches}" PARENT_SCOPE)
endfunction()

function(expect what pattern)
  if(NOT "${${what}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what} does not match '${pattern}': ${${what}}")
  endif()
endfunction()

function(expect_not what pattern)
  if("${${what}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what} matches '${pattern}': ${${what}}")
  endif()
endfunction()

configure("${SOURCE_DIR}" -DCMAKE_BUILD_TYPE=)
expect(type "=Release$")
expect_not(commands "(^|;)tests/")
command_of("src/main.cpp")
command_of("src/Quandor/StockInfoRequest.cpp")
expect(command " -O3 .*-DNDEBUG ")
expect(command " -std=c\\+\\+17 ")
expect(command " -Wconversion ")
expect_not(command " -Werror ")

# Fails unless a configure of the project with the options given is refused,
# saying `refusal`.
function(expect_refused refusal)
  file(REMOVE_RECURSE "${SCRATCH}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}" -G "${GENERATOR}"
                          "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  string(REGEX REPLACE "[ \t\r\n]+" " " log "${log}")
  string(FIND "${log}" "${refusal}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "not refused with \"${refusal}\" (exit ${status}): ${ARGN}\n${log}")
  endif()
endfunction()

# A compiler that is not installed is named, with its Debian package; and
# memcheck and the benchmark are refused together, saying why.
foreach(case IN ITEMS "clang++-99|clang-99" "g++-99|g++-99" "nosuch-linux-gnu-g++|g++-nosuch-linux-gnu")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 compiler)
  list(GET case 1 package)
  expect_refused("The C++ compiler ${compiler} is not installed (Debian: ${package})"
                 "-DCMAKE_CXX_COMPILER=${compiler}")
endforeach()
expect_refused("Google Benchmark leaves blocks still reachable at exit" ${setup}
               -DQUANDOR_CONTROLS=memcheck -DQUANDOR_BUILD_BENCHMARKS=ON)
expect_refused("QUANDOR_CONTROLS names asan, whose controls this build does not declare (it declares those of: none: the gates' controls are declared with the tests (QUANDOR_BUILD_TESTS=ON)"
               ${setup} -DQUANDOR_CONTROLS=asan)

configure("${SOURCE_DIR}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_STANDARD=20
          -DCMAKE_CXX_EXTENSIONS=ON)
expect(type "=Debug$")
command_of("src/Quandor/StockInfoRequest.cpp")
expect(command " -std=gnu\\+\\+20 ")

# A reconfigure with other flags is answered afresh: the library's users are
# handed libstdc++'s debug mode as soon as the library is built in it, and no
# longer once it is not.
foreach(flags IN ITEMS -D_GLIBCXX_DEBUG "")
  run("${CMAKE_COMMAND}" "${SCRATCH}" "-DCMAKE_CXX_FLAGS=${flags}")
  file(STRINGS "${SCRATCH}/quandor.pc" cflags REGEX "^Cflags:")
  if(flags AND NOT cflags MATCHES " -D_GLIBCXX_DEBUG"
     OR NOT flags AND cflags MATCHES "_GLIBCXX_DEBUG")
    message(FATAL_ERROR "reconfigured with CMAKE_CXX_FLAGS=\"${flags}\", quandor.pc says: ${cflags}")
  endif()
endforeach()

# A parent that compiles everything in another layout of the standard library
# with add_compile_options, and installs Quandor with its own targets: the
# library says what it is built into, and hands the option on through the
# target it exports and its pkg-config file. The libc++ route needs clang++
# with libc++ for the host.
set(parent "${SCRATCH}-parent")
file(REMOVE_RECURSE "${parent}")
file(WRITE "${parent}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(Parent CXX)
add_compile_options(\${PARENT_OPTION})
add_compile_definitions(\${PARENT_DEFINITION})
set(QUANDOR_INSTALL ON)
add_subdirectory([==[${SOURCE_DIR}]==] quandor)
")
# Configures the parent with the compile option given, and the definition
# after it if any; sets `status` and `log`.
function(configure_parent option)
  file(REMOVE_RECURSE "${SCRATCH}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${parent}" -B "${SCRATCH}" -G "${GENERATOR}"
                          "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" ${setup}
                          "-DPARENT_OPTION=${option}" "-DPARENT_DEFINITION=${ARGN}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status "${result}" PARENT_SCOPE)
  set(log "${output}" PARENT_SCOPE)
endfunction()

# Each layout of the table, but libc++'s where this build has none
# (PARENT_LIBCXX).
cmake_policy(SET CMP0057 NEW)
include("${SOURCE_DIR}/cmake/StandardLibrary.cmake")
set(layouts ${QUANDOR_STDLIB_LAYOUTS})
if(NOT PARENT_LIBCXX)
  list(REMOVE_AT layouts 0 1)
endif()
while(layouts)
  list(POP_FRONT layouts part option)
  quandor_stdlib_name(stdlib ${option})
  configure_parent("${option}")
  file(GLOB_RECURSE exported "${SCRATCH}/quandor/CMakeFiles/Export/*/quandor-targets.cmake")
  set(target_options "")
  if(exported)
    file(STRINGS "${exported}" target_options REGEX "INTERFACE_COMPILE_OPTIONS")
  endif()
  set(cflags "")
  if(EXISTS "${SCRATCH}/quandor/quandor.pc")
    file(STRINGS "${SCRATCH}/quandor/quandor.pc" cflags REGEX "^Cflags:")
  endif()
  string(FIND "${target_options}" "${option}" in_target)
  string(FIND "${cflags} " " ${option} " in_cflags)
  if(NOT status EQUAL 0 OR NOT log MATCHES "built into Quandor::v[0-9a-z_]+_${stdlib}:"
     OR in_target EQUAL -1 OR in_cflags EQUAL -1)
    message(FATAL_ERROR "a parent that adds the compile option ${option} installs a library "
                        "that does not hand it on (exit ${status}); its target's options: "
                        "${target_options}; quandor.pc: ${cflags}\n${log}")
  endif()
endwhile()

# What configuring cannot see is said: a parent's option or definition in a
# generator expression, and a layout in one configuration of a multi-config
# build.
function(expect_unseen what option definition)
  configure_parent("${option}" ${definition})
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${log}")
  string(FIND "${said}" "may put Quandor in another layout of the standard library (-D_GLIBCXX_DEBUG), which configuring cannot see" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "a parent's ${what} in a generator expression is not said to be "
                        "unseen (exit ${status}):\n${log}")
  endif()
endfunction()
expect_unseen(option "$<$<COMPILE_LANGUAGE:CXX>:-D_GLIBCXX_DEBUG>" "")
expect_unseen(definition "" "$<$<CONFIG:Debug>:_GLIBCXX_DEBUG>")
if(GENERATOR STREQUAL "Ninja")
  expect_refused("CMAKE_CXX_FLAGS_DEBUG holds -D_GLIBCXX_DEBUG, which puts Quandor"
                 ${setup} -G "Ninja Multi-Config" "-DCMAKE_CXX_FLAGS_DEBUG=-g -D_GLIBCXX_DEBUG")
endif()
file(REMOVE_RECURSE "${parent}")

configure("${SOURCE_DIR}/tests/package/consumer" "-DQUANDOR_SOURCE_DIR=${SOURCE_DIR}"
          -DCMAKE_BUILD_TYPE=)
expect(type "=$")
expect_not(commands "(^|;)(src/main\\.cpp|tests/[A-Za-z]+\\.cpp|bench/|fuzz/)")
command_of("src/Quandor/StockInfoRequest.cpp")
expect(command " -Wconversion ")
command_of("tests/package/consumer/main.cpp")
expect_not(command " -W(all|extra|pedantic|shadow|conversion|error) ")

file(REMOVE_RECURSE "${SCRATCH}")
