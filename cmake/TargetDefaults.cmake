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
