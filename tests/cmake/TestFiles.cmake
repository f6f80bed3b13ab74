# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Every test file is built by a program of the tests, or said to be left out:
# a file that no program builds would never run, and nothing would say so.
# Included by tests/CMakeLists.txt; as a script, for the check's control, it
# checks the folder DIR, where no program builds anything:
#   cmake -D DIR=<folder> -P tests/TestFiles.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

# Stops the configure when a .cpp file directly in `dir` is neither among the
# sources `built` nor among those `left_out`.
function(quandor_check_test_files dir built left_out)
  set(reglob "")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(reglob CONFIGURE_DEPENDS)
  endif()
  file(GLOB test_files RELATIVE "${dir}" ${reglob} "${dir}/*.cpp")
  foreach(file IN LISTS test_files)
    if(NOT file IN_LIST built AND NOT file IN_LIST left_out)
      message(FATAL_ERROR "tests/${file} is built by no program of the tests")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  quandor_check_test_files("${DIR}" "" "")
endif()
