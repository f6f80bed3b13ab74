# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The lint of the hand-written presets of SOURCE_DIR, read as CMake reads
# them: every configure preset shown (`cmake --list-presets`) has a plain name
# and a display name, and every hidden one a name that begins with _, and its toolchain file, if any, exists; no inherits list
# hides a setting (CMake takes each setting from the first preset listed that
# has it, so a later one's other value never applies: a preset that means to
# change a setting sets it itself); and the README's list of machines is the
# presets' (a preset's vendor.quandor.machine, x86-64 Linux where it names
# none). What each preset resolves to is CMake's own `--preset NAME -N`, on a
# copy of the presets that shows each one, hidden or not, through a preset
# that inherits it alone.
# Expects: SOURCE_DIR, SCRATCH.
cmake_minimum_required(VERSION 3.25)
set_property(GLOBAL PROPERTY lint_errors "")
function(lint_error)
  string(JOIN "" text ${ARGN})
  set_property(GLOBAL APPEND PROPERTY lint_errors "${text}")
endfunction()

# Sets `out` to `cmake` run with the arguments after it in `dir`, failing
# with its output when it fails.
function(cmake_in dir out)
  execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "cmake ${shown} failed in ${dir}:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The settings that `cmake --preset probe -N` prints: sets `keys`, and
# value_<key> for each.
function(resolved dir preset prefix)
  cmake_in("${dir}" output --preset "${preset}" -N)
  string(REGEX MATCHALL "\n  [A-Za-z0-9_]+(:[A-Z]+)?=\"[^\n]*\"" lines "${output}")
  set(keys "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^\n  ([A-Za-z0-9_]+)(:[A-Z]+)?=\"(.*)\"$" _ "${line}")
    list(APPEND keys "${CMAKE_MATCH_1}")
    set("${prefix}_${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_keys "${keys}" PARENT_SCOPE)
endfunction()

# Sets `out` to the presets that the preset `name` inherits, in order.
function(inherits_of name out)
  set(preset "${preset_${name}}")
  string(JSON type ERROR_VARIABLE none TYPE "${preset}" inherits)
  set(parents "")
  if(type STREQUAL "STRING")
    string(JSON parents GET "${preset}" inherits)
  elseif(type STREQUAL "ARRAY")
    string(JSON n LENGTH "${preset}" inherits)
    foreach(k RANGE 1 ${n})
      math(EXPR at "${k} - 1")
      string(JSON parent GET "${preset}" inherits ${at})
      list(APPEND parents "${parent}")
    endforeach()
  endif()
  set(${out} "${parents}" PARENT_SCOPE)
endfunction()

# Sets `out` to the generator of the preset `name`: its own, or else the
# first that its inherits list resolves to, or empty.
function(resolved_generator name out)
  string(JSON generator ERROR_VARIABLE none GET "${preset_${name}}" generator)
  if(none)
    set(generator "")
    inherits_of("${name}" parents)
    foreach(parent IN LISTS parents)
      resolved_generator("${parent}" generator)
      if(NOT generator STREQUAL "")
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${generator}" PARENT_SCOPE)
endfunction()

# The configure presets shown, with their display names.
cmake_in("${SOURCE_DIR}" listed --list-presets=configure)
string(REGEX MATCHALL "\n  \"[^\"]*\"[^\n]*" lines "${listed}")
set(shown "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^\n  \"([^\"]*)\" *(- (.*))?$" _ "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(title "${CMAKE_MATCH_3}")
  list(APPEND shown "${name}")
  if(NOT name MATCHES "^[A-Za-z0-9_.+-]+$")
    lint_error("preset \"${name}\" has a name other than letters, digits and _.+-")
  elseif(title STREQUAL "")
    lint_error("preset ${name} has no displayName")
  endif()
endforeach()
if(shown STREQUAL "")
  message(FATAL_ERROR "${SOURCE_DIR} shows no configure preset:\n${listed}")
endif()

# Every configure preset of the files CMakePresets.json includes, and those
# they include in turn, each read once, as JSON: preset_<name>, and `all`
# their names.
set(files "${SOURCE_DIR}/CMakePresets.json")
set(read "")
set(all "")
while(files)
  list(POP_FRONT files file)
  if(file IN_LIST read)
    continue()
  endif()
  list(APPEND read "${file}")
  file(READ "${file}" json)
  get_filename_component(dir "${file}" DIRECTORY)
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" include)
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON included GET "${json}" include ${i})
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${dir}" NORMALIZE)
      list(APPEND files "${included}")
    endforeach()
  endif()
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" configurePresets)
  if(none OR count EQUAL 0)
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON preset GET "${json}" configurePresets ${i})
    string(JSON name GET "${preset}" name)
    list(APPEND all "${name}")
    set("preset_${name}" "${preset}")
  endforeach()
endwhile()

# A copy that shows each preset through one that inherits it alone.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(probes "")
foreach(name IN LISTS all)
  list(APPEND probes "{\"name\": \"probe.${name}\", \"inherits\": [\"${name}\"]}")
endforeach()
list(JOIN probes ",\n" probes)
file(WRITE "${SCRATCH}/CMakePresets.json"
     "{\"version\": 6, \"include\": [\"${SOURCE_DIR}/CMakePresets.json\"],\n\"configurePresets\": [${probes}]}\n")

foreach(name IN LISTS all)
  resolved("${SCRATCH}" "probe.${name}" "${name}")
endforeach()

foreach(name IN LISTS all)
  set(preset "${preset_${name}}")
  # A user's word for a preset that lands on a hidden one gets CMake's
  # "Cannot use hidden preset" instead of the list of those there are.
  if(NOT name IN_LIST shown AND NOT name MATCHES "^_")
    lint_error("hidden preset ${name}: its name does not begin with _, so a user who types it "
               "is told it is hidden, not shown the presets there are")
  endif()
  # A plain ctest in a build folder, as a row and the README run it, reads no
  # preset: what a test needs at run time, the build sets.
  string(JSON environment ERROR_VARIABLE none GET "${preset}" environment)
  if(NOT none)
    lint_error("preset ${name} sets an environment, which a plain ctest in its build folder "
               "does not see: what the tests need at run time is set by the build "
               "(cmake/Testing.cmake)")
  endif()
  set(own "")
  string(JSON cache ERROR_VARIABLE none GET "${preset}" cacheVariables)
  if(NOT none)
    string(JSON n LENGTH "${cache}")
    if(n GREATER 0)
      math(EXPR last_key "${n} - 1")
      foreach(k RANGE ${last_key})
        string(JSON key MEMBER "${cache}" ${k})
        list(APPEND own "${key}")
      endforeach()
    endif()
  endif()
  # A toolchain file of its own is its CMAKE_TOOLCHAIN_FILE.
  string(JSON toolchain ERROR_VARIABLE none GET "${preset}" toolchainFile)
  if(NOT none)
    list(APPEND own CMAKE_TOOLCHAIN_FILE)
  endif()
  inherits_of("${name}" parents)
  # The generator, which CMake takes as it takes a setting.
  string(JSON generator ERROR_VARIABLE none GET "${preset}" generator)
  if(none)
    resolved_generator("${name}" generator)
    foreach(parent IN LISTS parents)
      resolved_generator("${parent}" other)
      if(NOT other STREQUAL "" AND NOT other STREQUAL generator)
        lint_error("preset ${name}: its generator is \"${generator}\", so the \"${other}\" of "
                   "${parent}, later in its inherits list, never applies")
      endif()
    endforeach()
  endif()
  foreach(parent IN LISTS parents)
    foreach(key IN LISTS ${parent}_keys)
      if(NOT key IN_LIST own AND NOT "${${name}_${key}}" STREQUAL "${${parent}_${key}}")
        lint_error("preset ${name}: ${key} is \"${${name}_${key}}\", so the "
             "\"${${parent}_${key}}\" of ${parent}, later in its inherits list, never applies")
      endif()
    endforeach()
  endforeach()
endforeach()

# The toolchain files, as CMake resolves them in the tree itself; and the
# machines.
set(machines "")
foreach(name IN LISTS shown)
  resolved("${SOURCE_DIR}" "${name}" real)
  if(DEFINED real_CMAKE_TOOLCHAIN_FILE AND NOT EXISTS "${real_CMAKE_TOOLCHAIN_FILE}")
    lint_error("preset ${name}: its toolchain file ${real_CMAKE_TOOLCHAIN_FILE} does not exist")
  endif()
  string(JSON machine ERROR_VARIABLE native GET "${preset_${name}}" vendor quandor machine)
  if(native AND (DEFINED real_CMAKE_TOOLCHAIN_FILE OR DEFINED real_CMAKE_CROSSCOMPILING_EMULATOR))
    lint_error("preset ${name} builds for another machine (a toolchain file or an emulator) "
               "and names none in vendor.quandor.machine")
  elseif(native)
    set(machine "x86-64 Linux")
  endif()
  unset(real_CMAKE_TOOLCHAIN_FILE)
  unset(real_CMAKE_CROSSCOMPILING_EMULATOR)
  if(NOT machine IN_LIST machines)
    list(APPEND machines "${machine}")
  endif()
endforeach()
file(READ "${SOURCE_DIR}/README.md" readme)
if(NOT readme MATCHES "<!-- The machines CI builds for -->\n([^\n]*)\\.\n<!-- End of the machines -->")
  lint_error("README.md has no list of machines between the lines "
       "<!-- The machines CI builds for --> and <!-- End of the machines -->")
else()
  string(REPLACE ", " ";" listed "${CMAKE_MATCH_1}")
  set(missing ${machines})
  list(REMOVE_ITEM missing ${listed})
  set(extra ${listed})
  list(REMOVE_ITEM extra ${machines})
  if(missing OR extra)
    list(JOIN missing ", " missing)
    list(JOIN extra ", " extra)
    lint_error("the README's machines are not the presets': it leaves out "
         "\"${missing}\" and names \"${extra}\", which no preset builds for")
  endif()
endif()

get_property(errors GLOBAL PROPERTY lint_errors)
if(errors)
  list(JOIN errors "\n" errors)
  message(FATAL_ERROR "${errors}")
endif()
list(LENGTH all presets)
list(LENGTH shown builds)
message(STATUS "${presets} configure presets, ${builds} shown: each shown has a display name "
               "and its toolchain file, no inherits list hides a setting, and the README "
               "names every machine they build for")
