# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# What every target of the project's own gets: its warnings, linked PRIVATE,
# never exported, never added to global flags; and its standard. And the
# build's list of its programs.

add_library(quandor_warnings INTERFACE)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(
    quandor_warnings
    INTERFACE -Wall
              -Wextra
              -Wpedantic
              -Wshadow
              -Wconversion
              -Wsign-conversion
              -Wold-style-cast
              -Wnon-virtual-dtor
              -Wdouble-promotion)
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE -Werror)
  endif()
elseif(MSVC)
  target_compile_options(quandor_warnings INTERFACE /W4)
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE /WX)
  endif()
endif()

# C++17 without extensions, unless the user chose a standard (17 or later) or
# extensions; and the project's warnings.
function(quandor_target_defaults target)
  if(NOT DEFINED CMAKE_CXX_STANDARD)
    set_target_properties(${target} PROPERTIES CXX_STANDARD 17
                                               CXX_STANDARD_REQUIRED ON)
  endif()
  if(NOT DEFINED CMAKE_CXX_EXTENSIONS)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  endif()
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:quandor_warnings>)
endfunction()

# Sets `out` to the programs defined in `dir` and the folders below it that
# are the project's own (not GoogleTest's, built from its sources).
function(quandor_programs_in dir out)
  set(found "")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    string(FIND "${source_dir}/" "${PROJECT_SOURCE_DIR}/" at)
    if(type STREQUAL "EXECUTABLE" AND at EQUAL 0)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quandor_programs_in("${subdir}" below)
    list(APPEND found ${below})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Writes programs.txt in the build folder (in each configuration's folder of a
# multi-config build): a line for each program the build defines, its name, a
# tab and its path, so that the tools that run them need not search for them.
# Called once every folder is added.
function(quandor_write_program_list)
  quandor_programs_in("${PROJECT_SOURCE_DIR}" programs)
  set(lines "")
  foreach(program IN LISTS programs)
    string(APPEND lines "${program}\t$<TARGET_FILE:${program}>\n")
  endforeach()
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    set(output "${PROJECT_BINARY_DIR}/$<CONFIG>/programs.txt")
  else()
    set(output "${PROJECT_BINARY_DIR}/programs.txt")
  endif()
  file(GENERATE OUTPUT "${output}" CONTENT "${lines}")
endfunction()
