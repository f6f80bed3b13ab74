# What every target of the project's own gets: its warnings, linked PRIVATE,
# never exported, never added to global flags; its standard; and, for a
# program, a line in the build's list of programs.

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
# extensions; and the project's warnings. A program is listed for
# quandor_write_program_list.
function(quandor_target_defaults target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_property(GLOBAL APPEND PROPERTY QUANDOR_PROGRAMS ${target})
  endif()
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

# Writes programs.txt in the build folder (in each configuration's folder of a
# multi-config build): a line for each of the project's programs, its name, a
# tab and its path, so that the tools that run them need not search for them.
function(quandor_write_program_list)
  get_property(programs GLOBAL PROPERTY QUANDOR_PROGRAMS)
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
