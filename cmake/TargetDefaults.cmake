# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# What every target of the project's own gets: its warnings, linked PRIVATE,
# never exported, never added to global flags; and its standard.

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
  # At the link too, where link-time optimisation warns of what it sees
  # across units.
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE -Werror)
    target_link_options(quandor_warnings INTERFACE -Werror)
  endif()
elseif(MSVC)
  target_compile_options(quandor_warnings INTERFACE /W4)
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE /WX)
  endif()
endif()

# A linter the build is asked to run on every unit (the presets that lint)
# that is not installed fails the configure, naming its package, rather than
# every unit at the build.
foreach(linter IN ITEMS CLANG_TIDY CPPCHECK)
  if(CMAKE_CXX_${linter})
    list(GET CMAKE_CXX_${linter} 0 command)
    find_program(QUANDOR_${linter}_FOUND NAMES "${command}" NO_CACHE)
    if(NOT QUANDOR_${linter}_FOUND)
      string(REGEX REPLACE "-[0-9]+$" "" package "${command}")
      message(FATAL_ERROR "CMAKE_CXX_${linter} runs ${command} on every unit, and it is not "
                          "installed (Debian: ${package})")
    endif()
  endif()
endforeach()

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
