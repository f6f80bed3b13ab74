# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Writes workflows.json beside this file from the configure presets of every
# other .json file here (the families), which it includes, so that
# CMakePresets.json includes it alone: for each preset that is not hidden, a
# build preset, a test preset when it builds the tests or the fuzzer, and a
# workflow preset that runs them, all named as the configure preset and titled
# with its displayName; a test preset runs every test its build registers. It
# also writes the list of CI builds in CONTRIBUTING.md, one line for each such
# preset under its family's title, and the list of machines they are built for
# in the README (a preset's vendor.quandor.machine, x86-64 Linux where it names
# none). A configure preset is thus written once, and every other preset, and
# its lines in the two pages, derive from it.
#
# It fails, and writes nothing, when a preset's inherits list hides a setting
# (CMake takes each setting from the first preset in `inherits` that has it, so
# a later one's different value for it never applies: each hidden base should
# set what no other base beside it sets), when a preset's toolchain file does
# not exist, when a preset shown has no displayName or a family no title, and
# when a cache variable is in a form it does not read.
#
# With -D CHECK=ON it writes nothing, and fails unless workflows.json and the
# two lists are what it would write.
# Usage: cmake [-D CHECK=ON] -P cmake/presets/Workflows.cmake
# PRESETS_DIR, SOURCE_DIR, README and BUILDS_FILE may be given to run it on
# other files.

cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED PRESETS_DIR)
  set(PRESETS_DIR "${CMAKE_CURRENT_LIST_DIR}")
endif()
if(NOT DEFINED SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
endif()
if(NOT DEFINED README)
  set(README "${SOURCE_DIR}/README.md")
endif()
if(NOT DEFINED BUILDS_FILE)
  set(BUILDS_FILE "${SOURCE_DIR}/CONTRIBUTING.md")
endif()
set(output "${PRESETS_DIR}/workflows.json")
set(builds_file "${BUILDS_FILE}")
set(builds_what "CI builds")
set(builds_begin "<!-- The CI builds, written by cmake -P cmake/presets/Workflows.cmake -->\n")
set(builds_end "<!-- End of the CI builds -->\n")
set(machines_file "${README}")
set(machines_what "machines")
set(machines_begin "<!-- The machines CI builds for, written by cmake -P cmake/presets/Workflows.cmake -->\n")
set(machines_end "<!-- End of the machines -->\n")

set_property(GLOBAL PROPERTY preset_errors "")
function(preset_error)
  string(JOIN "" text ${ARGN})
  set_property(GLOBAL APPEND PROPERTY preset_errors "${text}")
endfunction()

# The families, in the order their titles give (vendor.quandor.order, 1 where
# none is given; `cmake --list-presets` lists them so), then of their file
# names; each one's configure presets in order. Sets `names` to them all,
# preset_<name> to each one's JSON and family_<name> to its family's title.
file(GLOB files LIST_DIRECTORIES false "${PRESETS_DIR}/*.json")
list(REMOVE_ITEM files "${output}")
set(ranked "")
foreach(file IN LISTS files)
  file(READ "${file}" json)
  string(JSON order ERROR_VARIABLE missing GET "${json}" vendor quandor order)
  if(missing)
    set(order 1)
  endif()
  list(APPEND ranked "${order}|${file}")
endforeach()
list(SORT ranked COMPARE NATURAL)
list(TRANSFORM ranked REPLACE "^[^|]*[|]" "" OUTPUT_VARIABLE families)
set(names "")
foreach(file IN LISTS families)
  file(READ "${file}" json)
  get_filename_component(family "${file}" NAME)
  string(JSON count ERROR_VARIABLE missing LENGTH "${json}" configurePresets)
  if(missing OR count EQUAL 0)
    continue()
  endif()
  string(JSON title ERROR_VARIABLE missing GET "${json}" vendor quandor title)
  if(NOT missing)
    set("title_${family}" "${title}")
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON preset GET "${json}" configurePresets ${i})
    string(JSON name GET "${preset}" name)
    list(APPEND names "${name}")
    set("preset_${name}" "${preset}")
    set("family_${name}" "${family}")
  endforeach()
endforeach()

# Sets `value` to the cache variable `key` of the preset JSON `cache` as CMake
# reads it: a string, a boolean (ON or OFF), or an object's "value"; a null
# sets nothing, which is an empty value here.
function(cache_value cache key preset)
  string(JSON type TYPE "${cache}" "${key}")
  if(type STREQUAL "STRING" OR type STREQUAL "BOOLEAN")
    string(JSON value GET "${cache}" "${key}")
  elseif(type STREQUAL "OBJECT")
    string(JSON value ERROR_VARIABLE missing GET "${cache}" "${key}" value)
    if(missing)
      preset_error("preset ${preset}: ${key} is an object without a value")
    endif()
  elseif(type STREQUAL "NULL")
    set(value "")
  else()
    string(JSON text GET "${cache}" "${key}")
    preset_error("preset ${preset}: ${key} is a ${type} (${text}), which a cache "
                 "variable cannot be: a string, a boolean, or {\"type\": ..., \"value\": ...}")
  endif()
  set(value "${value}" PARENT_SCOPE)
endfunction()

# Sets `keys` to the settings preset `name` ends up with, and value_<key> and
# from_<key> to each one's value and the preset it comes from, as CMake
# resolves them: the preset's own first, then each preset of `inherits` in
# order, whose settings apply only where no earlier one has the setting.
function(resolve name)
  set(json "${preset_${name}}")
  if(json STREQUAL "")
    message(FATAL_ERROR "no configure preset ${name}")
  endif()
  set(own "")
  foreach(field IN ITEMS generator toolchainFile binaryDir)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${field})
    if(NOT missing)
      list(APPEND own "${field}")
      set("value_${field}" "${value}")
      set("from_${field}" "${name}")
    endif()
  endforeach()
  string(JSON cache ERROR_VARIABLE missing GET "${json}" cacheVariables)
  if(NOT missing)
    string(JSON count LENGTH "${cache}")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON key MEMBER "${cache}" ${i})
        cache_value("${cache}" "${key}" "${name}")
        list(APPEND own "${key}")
        set("value_${key}" "${value}")
        set("from_${key}" "${name}")
      endforeach()
    endif()
  endif()
  set(all ${own})

  string(JSON type ERROR_VARIABLE missing TYPE "${json}" inherits)
  set(parents "")
  if(type STREQUAL "STRING")
    string(JSON parents GET "${json}" inherits)
  elseif(type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" inherits)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON parent GET "${json}" inherits ${i})
      list(APPEND parents "${parent}")
    endforeach()
  endif()
  foreach(parent IN LISTS parents)
    resolve("${parent}")
    foreach(key IN LISTS keys)
      if(NOT key IN_LIST all)
        list(APPEND all "${key}")
        set("value_${key}" "${value_${parent}_${key}}")
        set("from_${key}" "${from_${parent}_${key}}")
      elseif(NOT key IN_LIST own
             AND NOT "${value_${key}}" STREQUAL "${value_${parent}_${key}}")
        preset_error(
          "preset ${name}: ${key} is \"${value_${key}}\" from ${from_${key}}, "
          "which comes first in its inherits list, so the \"${value_${parent}_${key}}\" "
          "of ${from_${parent}_${key}} (through ${parent}) never applies")
      endif()
    endforeach()
  endforeach()

  set(keys "${all}" PARENT_SCOPE)
  foreach(key IN LISTS all)
    set("value_${name}_${key}" "${value_${key}}" PARENT_SCOPE)
    set("from_${name}_${key}" "${from_${key}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Each configure preset's settings, as CMake resolves them.
foreach(name IN LISTS names)
  resolve("${name}")
endforeach()

# The document, written with string(JSON ... SET), which escapes what it
# writes: a preset's name is plain (checked below), and a display name is
# copied as its family writes it.
set(content "{\"version\": 6, \"vendor\": {\"quandor\": \"Written by cmake -P cmake/presets/Workflows.cmake from the configure presets; do not edit.\"}, \"include\": [], \"buildPresets\": [], \"testPresets\": [], \"workflowPresets\": []}")
set(i 0)
foreach(file IN LISTS families)
  file(RELATIVE_PATH file "${PRESETS_DIR}" "${file}")
  string(JSON content SET "${content}" include ${i} "\"${file}\"")
  math(EXPR i "${i} + 1")
endforeach()

set(builds_text "")
set(machines "")
set(listed_family "")
set(build 0)
set(test 0)
foreach(name IN LISTS names)
  string(JSON hidden ERROR_VARIABLE missing GET "${preset_${name}}" hidden)
  if(hidden)
    continue()
  endif()
  if(NOT name MATCHES "^[A-Za-z0-9_.+-]+$")
    preset_error("preset \"${name}\" has a name other than letters, digits and _.+-")
    continue()
  endif()
  string(JSON title ERROR_VARIABLE missing GET "${preset_${name}}" displayName)
  if(missing)
    preset_error("preset ${name} has no displayName")
  endif()

  set(toolchain "${value_${name}_toolchainFile}")
  if(NOT toolchain STREQUAL "")
    string(REPLACE "\${sourceDir}" "${SOURCE_DIR}" toolchain "${toolchain}")
    string(REPLACE "\${presetName}" "${name}" toolchain "${toolchain}")
    if(toolchain MATCHES "\\$")
      preset_error("preset ${name}: its toolchain file ${toolchain} names a macro "
                   "this script does not expand")
    elseif(NOT IS_ABSOLUTE "${toolchain}")
      set(toolchain "${SOURCE_DIR}/${toolchain}")
    endif()
    if(NOT EXISTS "${toolchain}")
      preset_error("preset ${name}: its toolchain file ${toolchain} does not exist")
    endif()
  endif()

  set(family "${family_${name}}")
  if(NOT DEFINED "title_${family}")
    preset_error("${family} shows preset ${name} but has no title (vendor.quandor.title)")
  elseif(NOT family STREQUAL listed_family)
    string(APPEND builds_text "\n${title_${family}}:\n\n")
    set(listed_family "${family}")
  endif()
  string(APPEND builds_text "- ${title} (`${name}`)\n")
  string(JSON machine ERROR_VARIABLE native GET "${preset_${name}}" vendor quandor machine)
  if(native)
    set(machine "x86-64 Linux")
  endif()
  if(NOT machine IN_LIST machines)
    list(APPEND machines "${machine}")
  endif()

  set(named "{\"name\": \"${name}\", \"configurePreset\": \"${name}\"}")
  # A multi-config build is built and tested in its default configuration,
  # Release unless the preset says otherwise.
  if("${value_${name}_generator}" MATCHES "Multi-Config")
    set(configuration "${value_${name}_CMAKE_DEFAULT_BUILD_TYPE}")
    if(configuration STREQUAL "")
      set(configuration Release)
    endif()
    string(JSON named SET "${named}" configuration "\"${configuration}\"")
  endif()
  string(JSON content SET "${content}" buildPresets ${build} "${named}")
  set(steps "[{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}]")
  # As CMake reads the options: anything but a false constant turns one on.
  # The fuzzer's build has tests of its own. A test preset runs every test
  # its build registers.
  set(tests "${value_${name}_QUANDOR_BUILD_TESTS}")
  set(fuzzers "${value_${name}_QUANDOR_BUILD_FUZZERS}")
  if(tests OR fuzzers)
    string(JSON tested SET "${named}" inherits "\"base\"")
    string(JSON content SET "${content}" testPresets ${test} "${tested}")
    string(JSON steps SET "${steps}" 2 "{\"type\": \"test\", \"name\": \"${name}\"}")
    math(EXPR test "${test} + 1")
  endif()
  # The workflow: the configure preset's name and display name, as written,
  # and its steps.
  set(workflow "${preset_${name}}")
  string(JSON count LENGTH "${workflow}")
  math(EXPR last "${count} - 1")
  foreach(j RANGE ${last} 0 -1)
    string(JSON member MEMBER "${workflow}" ${j})
    if(NOT member MATCHES "^(name|displayName)$")
      string(JSON workflow REMOVE "${workflow}" "${member}")
    endif()
  endforeach()
  string(JSON workflow SET "${workflow}" steps "${steps}")
  string(JSON content SET "${content}" workflowPresets ${build} "${workflow}")
  math(EXPR build "${build} + 1")
endforeach()
string(APPEND content "\n")
string(APPEND builds_text "\n")
list(JOIN machines ", " machines_text)
set(machines_text "${machines_text}.\n")

get_property(errors GLOBAL PROPERTY preset_errors)
if(errors)
  list(JOIN errors "\n" errors)
  message(FATAL_ERROR "${errors}\nNothing was written.")
endif()

# The files with their lists between their markers: the list of CI builds in
# BUILDS_FILE, the machines in README. A file that is not there is left
# alone. Sets `changed` to the files whose text is not what it would be, and
# text_<n> to the n-th file's new text.
set(changed "")
set(targets "")
set(n 0)
foreach(list IN ITEMS builds machines)
  set(file "${${list}_file}")
  if(NOT EXISTS "${file}")
    continue()
  endif()
  list(FIND targets "${file}" at)
  if(at EQUAL -1)
    list(APPEND targets "${file}")
    file(READ "${file}" text_${n})
    set(now_${n} "${text_${n}}")
    set(at ${n})
    math(EXPR n "${n} + 1")
  endif()
  set(text "${text_${at}}")
  string(FIND "${text}" "${${list}_begin}" begin)
  string(FIND "${text}" "${${list}_end}" end)
  if(begin EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${file} has no list of ${${list}_what} between the lines\n"
                        "${${list}_begin}${${list}_end}")
  endif()
  string(LENGTH "${${list}_begin}" length)
  math(EXPR after_begin "${begin} + ${length}")
  string(SUBSTRING "${text}" 0 ${after_begin} head)
  string(SUBSTRING "${text}" ${end} -1 tail)
  set(text_${at} "${head}${${list}_text}${tail}")
  if(NOT text_${at} STREQUAL now_${at})
    list(APPEND changed "${file}'s list of ${${list}_what}")
  endif()
endforeach()

if(CHECK)
  file(READ "${output}" current)
  if(NOT current STREQUAL content)
    message(FATAL_ERROR "${output} is out of date: run cmake -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  if(changed)
    list(GET changed 0 stale)
    message(FATAL_ERROR "${stale} is out of date: run cmake -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  message(STATUS "workflows.json and the lists of CI builds and machines are up to date; "
                 "no inherits list hides a setting; every toolchain file exists")
else()
  file(WRITE "${output}" "${content}")
  set(i 0)
  foreach(file IN LISTS targets)
    file(WRITE "${file}" "${text_${i}}")
    math(EXPR i "${i} + 1")
  endforeach()
endif()
