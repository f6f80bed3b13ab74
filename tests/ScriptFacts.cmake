# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# What the test scripts are handed of this build, for every folder of them:
# the facts of the build, written once for each configuration into one file
# that every script reads, named by its -D FACTS=..., with lists as lists.
# What a folder adds (quandor_script_fact) is written with the rest, once
# every folder is added (quandor_write_script_facts). Each fact is said where
# it is made; a script says at its top what it checks, and after `Expects:`
# what its test hands it besides.

set(QUANDOR_SCRIPT_FACTS "${CMAKE_CURRENT_BINARY_DIR}/facts-$<CONFIG>.cmake")
set(run_inputs -D "FACTS=${QUANDOR_SCRIPT_FACTS}")
set_property(GLOBAL PROPERTY quandor_script_facts "")

# The fact `name`, whose value is the list after it (generator expressions
# allowed), for every script to read.
function(quandor_script_fact name)
  quandor_bracketed(value ${ARGN})
  set_property(GLOBAL APPEND_STRING PROPERTY quandor_script_facts "set(${name}${value})\n")
endfunction()

function(quandor_write_script_facts)
  get_property(facts GLOBAL PROPERTY quandor_script_facts)
  file(GENERATE OUTPUT "${QUANDOR_SCRIPT_FACTS}" CONTENT "${facts}")
endfunction()

# A program built here runs as ctest runs the test programs: through the
# emulator, when the build is for another machine (EMULATOR); on Windows its
# lines end with CRLF.
quandor_script_fact(EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
quandor_script_fact(CRLF $<BOOL:${WIN32}>)
quandor_script_fact(EXE_SUFFIX "${CMAKE_EXECUTABLE_SUFFIX}")
quandor_script_fact(VERSION "${QUANDOR_VERSION_TEXT}")
quandor_script_fact(PACKAGE_VERSION "${PROJECT_VERSION}")
quandor_script_fact(PRERELEASE ${QUANDOR_PRERELEASE})
# The packages' own version, which sorts a pre-release below its release.
quandor_script_fact(SORTED_VERSION "${QUANDOR_PACKAGE_VERSION}")
quandor_script_fact(SOURCE_DIR "${PROJECT_SOURCE_DIR}")
quandor_script_fact(BUILD_DIR "${PROJECT_BINARY_DIR}")
quandor_script_fact(BUILD_TYPE $<CONFIG>)
quandor_script_fact(SHARED ${BUILD_SHARED_LIBS})
quandor_script_fact(GENERATOR "${CMAKE_GENERATOR}")
quandor_script_fact(MAKE_PROGRAM "${CMAKE_MAKE_PROGRAM}")
quandor_script_fact(COMPILER "${CMAKE_CXX_COMPILER}")
quandor_script_fact(COMPILER_TARGET "${CMAKE_CXX_COMPILER_TARGET}")
quandor_script_fact(TOOLCHAIN_FILE "${CMAKE_TOOLCHAIN_FILE}")
quandor_script_fact(LIBRARY $<TARGET_FILE:quandor>)
quandor_script_fact(SOVERSION "${QUANDOR_SOVERSION}")
quandor_script_fact(NAMESPACE "${QUANDOR_ABI_NAMESPACE_NAME}")
if(TARGET quandor-demo)
  quandor_script_fact(DEMO $<TARGET_FILE:quandor-demo>)
  quandor_script_fact(MANUAL_PAGE "${PROJECT_BINARY_DIR}/doc/quandor-demo.1")
  quandor_script_fact(RELEASE_DATE "${QUANDOR_RELEASE_DATE}")
endif()
get_property(ipo TARGET quandor PROPERTY INTERPROCEDURAL_OPTIMIZATION)

# A shared library that its programs find by no run path (a build for a
# system prefix, or one that skips run paths, as a packager's may) is found
# through the loader's path, as a packager's tests find it; on Windows,
# beside the program or on Wine's path.
set(no_run_path OFF)
if(BUILD_SHARED_LIBS AND UNIX AND TARGET quandor-demo)
  get_target_property(run_path quandor-demo INSTALL_RPATH)
  if(NOT run_path OR CMAKE_SKIP_RPATH OR CMAKE_SKIP_INSTALL_RPATH)
    set(no_run_path ON)
  endif()
endif()

# What a consumer is compiled with, so that it is built as a user with this
# build's setup would build it: the compiler, its target, flags, standard and
# link-time optimisation; as CMake options (SETUP), and as a compiler line
# (COMPILE, with this build's flags; CONSUMER_COMPILE, without -stdlib). The
# sources themselves are compiled with this build's flags as they are; a
# consumer of the package names no standard library, which the package gives.
string(REGEX REPLACE "(^| )-stdlib=[^ ]*" "" consumer_cxx_flags "${CMAKE_CXX_FLAGS}")
set(compile "${CMAKE_CXX_COMPILER}")
if(CMAKE_CXX_COMPILER_TARGET)
  list(APPEND compile "--target=${CMAKE_CXX_COMPILER_TARGET}")
endif()
if(ipo)
  list(APPEND compile -flto)
endif()
if(CMAKE_CXX_STANDARD)
  list(APPEND compile "-std=c++${CMAKE_CXX_STANDARD}")
else()
  list(APPEND compile -std=c++17)
endif()
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
separate_arguments(consumer_flags UNIX_COMMAND "${consumer_cxx_flags}")
set(consumer_compile ${compile} ${consumer_flags})
list(APPEND compile ${flags})
quandor_script_fact(COMPILE ${compile})
# The project's warnings, as its own targets get them, at the compile and at
# the link.
quandor_script_fact(WARNINGS $<TARGET_PROPERTY:quandor_warnings,INTERFACE_COMPILE_OPTIONS>)
quandor_script_fact(LINK_WARNINGS $<TARGET_PROPERTY:quandor_warnings,INTERFACE_LINK_OPTIONS>)
quandor_script_fact(CONSUMER_COMPILE ${consumer_compile})

set(setup -G "${CMAKE_GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
          "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
          "-DCMAKE_CXX_FLAGS=${consumer_cxx_flags}")
foreach(variable IN ITEMS CMAKE_CXX_COMPILER_TARGET CMAKE_TOOLCHAIN_FILE
                          CMAKE_CXX_STANDARD BUILD_SHARED_LIBS CMAKE_AR CMAKE_RANLIB
                          CMAKE_CXX_COMPILER_AR CMAKE_CXX_COMPILER_RANLIB)
  if(${variable})
    list(APPEND setup "-D${variable}=${${variable}}")
  endif()
endforeach()
if(ipo)
  list(APPEND setup -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON)
endif()
quandor_script_fact(SETUP ${setup})
