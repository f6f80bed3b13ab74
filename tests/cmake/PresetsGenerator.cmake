# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The preset generator (cmake/presets/Workflows.cmake) on small planted
# families, one case each: it gives a test step to a preset whose tests are on
# in any spelling CMake reads as true, and none to one whose tests are off; it
# escapes a display name; its test presets filter no test out; it refuses,
# writing nothing, an inherits list that hides a setting, a missing toolchain
# file, and a cache variable in a form it does not read; and its check
# (CHECK=ON) refuses a workflows.json or a README list that is out of date.
# Expects: GENERATOR_SCRIPT (Workflows.cmake), SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

# Runs the generator on one family holding the hidden base `on` and the
# presets given (JSON objects, joined with ","). Sets `status`, `out`, and
# `written` to workflows.json or to "" when it wrote none.
function(generate presets)
  file(REMOVE_RECURSE "${SCRATCH}")
  file(MAKE_DIRECTORY "${SCRATCH}/toolchains")
  file(WRITE "${SCRATCH}/toolchains/present.cmake" "")
  file(WRITE "${SCRATCH}/family.json" "{\"version\": 6,
  \"vendor\": {\"quandor\": {\"title\": \"Planted\"}},
  \"configurePresets\": [
    {\"name\": \"on\", \"hidden\": true, \"cacheVariables\": {\"QUANDOR_BUILD_TESTS\": \"ON\"}},
    {\"name\": \"off\", \"hidden\": true, \"cacheVariables\": {\"QUANDOR_BUILD_TESTS\": \"OFF\"}},
    ${presets}]}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "PRESETS_DIR=${SCRATCH}"
                          -D "SOURCE_DIR=${SCRATCH}" -D "README=${SCRATCH}/none.md"
                          -P "${GENERATOR_SCRIPT}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(json "")
  if(EXISTS "${SCRATCH}/workflows.json")
    file(READ "${SCRATCH}/workflows.json" json)
  endif()
  set(status "${result}" PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
  set(written "${json}" PARENT_SCOPE)
endfunction()

# The steps of workflow preset `name` in `written`, as "configure build test".
function(steps_of name out)
  string(JSON count LENGTH "${written}" workflowPresets)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON found GET "${written}" workflowPresets ${i} name)
    if(found STREQUAL name)
      string(JSON n LENGTH "${written}" workflowPresets ${i} steps)
      math(EXPR last_step "${n} - 1")
      set(types "")
      foreach(j RANGE ${last_step})
        string(JSON type GET "${written}" workflowPresets ${i} steps ${j} type)
        list(APPEND types "${type}")
      endforeach()
      list(JOIN types " " types)
      set(${out} "${types}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no workflow preset ${name} in:\n${written}")
endfunction()

# Tests on or off, in each form a preset may give them.
set(tested "configure build test")
set(untested "configure build")
set(spellings
    "\"TRUE\"|${tested}" "\"1\"|${tested}" "\"yes\"|${tested}" "true|${tested}"
    "{\"type\": \"BOOL\", \"value\": \"ON\"}|${tested}" "\"OFF\"|${untested}"
    "\"0\"|${untested}" "false|${untested}" "{\"type\": \"BOOL\", \"value\": \"FALSE\"}|${untested}")
foreach(case IN LISTS spellings)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 value)
  list(GET case 1 expected)
  generate("{\"name\": \"p\", \"displayName\": \"P\", \"cacheVariables\": {\"QUANDOR_BUILD_TESTS\": ${value}}}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "QUANDOR_BUILD_TESTS ${value} was refused:\n${out}")
  endif()
  steps_of(p steps)
  if(NOT steps STREQUAL expected)
    message(FATAL_ERROR "QUANDOR_BUILD_TESTS ${value} gives the steps \"${steps}\", "
                        "not \"${expected}\"")
  endif()
endforeach()

# The fuzzer's build has tests of its own.
generate("{\"name\": \"p\", \"displayName\": \"P\", \"cacheVariables\": {\"QUANDOR_BUILD_FUZZERS\": \"ON\"}}")
steps_of(p steps)
if(NOT status EQUAL 0 OR NOT steps STREQUAL tested)
  message(FATAL_ERROR "QUANDOR_BUILD_FUZZERS ON gives the steps \"${steps}\":\n${out}")
endif()

# Every test preset runs every test its build registers: it filters none out.
generate("{\"name\": \"same\", \"displayName\": \"S\", \"inherits\": [\"on\"]},
    {\"name\": \"test\", \"displayName\": \"T\", \"inherits\": [\"on\"]}")
string(JSON count LENGTH "${written}" testPresets)
string(JSON filter ERROR_VARIABLE unfiltered GET "${written}" testPresets 0 filter)
if(NOT status EQUAL 0 OR NOT count EQUAL 2 OR NOT unfiltered)
  message(FATAL_ERROR "a test preset filters its tests (${filter}):\n${out}\n${written}")
endif()

# A display name is written as JSON, every character escaped that JSON asks
# to be (a tab among them), and reads back as it was.
set(title [=[C:\\ and \"quoted\"\tand tabbed]=])
generate("{\"name\": \"p\", \"displayName\": \"${title}\", \"inherits\": [\"on\"]}")
string(JSON read ERROR_VARIABLE invalid GET "${written}" workflowPresets 0 displayName)
string(FIND "${written}" "\t" raw_tab)
if(NOT status EQUAL 0 OR invalid OR NOT raw_tab EQUAL -1
   OR NOT read STREQUAL "C:\\ and \"quoted\"\tand tabbed")
  message(FATAL_ERROR "the display name reads back as \"${read}\" (${invalid}), or is "
                      "written with a raw tab:\n${out}\n${written}")
endif()

# What the generator refuses, and what it must say.
set(refusals
    "{\"name\": \"p\", \"displayName\": \"P\", \"inherits\": [\"off\", \"on\"]}|QUANDOR_BUILD_TESTS is \"OFF\" from off, which comes first in its inherits list"
    "{\"name\": \"p\", \"displayName\": \"P\", \"toolchainFile\": \"\${sourceDir}/toolchains/\${presetName}.cmake\"}|its toolchain file ${SCRATCH}/toolchains/p.cmake does not exist"
    "{\"name\": \"p\", \"displayName\": \"P\", \"cacheVariables\": {\"QUANDOR_BUILD_TESTS\": 1}}|QUANDOR_BUILD_TESTS is a NUMBER"
    "{\"name\": \"p\", \"inherits\": \"on\"}|preset p has no displayName")
foreach(case IN LISTS refusals)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 preset)
  list(GET case 1 refusal)
  generate("${preset}")
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}")
  string(FIND "${said}" "${refusal}" at)
  if(status EQUAL 0 OR at EQUAL -1 OR NOT written STREQUAL "")
    message(FATAL_ERROR "the generator took, or wrote, or did not say \"${refusal}\" of "
                        "${preset} (exit ${status}):\n${out}\nwrote:\n${written}")
  endif()
endforeach()

# With CHECK=ON, it takes what it wrote, refuses a workflows.json or a README
# list that a new preset has left behind, and writes nothing.
function(check expect_refusal)
  execute_process(COMMAND "${CMAKE_COMMAND}" -D CHECK=ON -D "PRESETS_DIR=${SCRATCH}"
                          -D "SOURCE_DIR=${SCRATCH}" -D "README=${SCRATCH}/README.md"
                          -D "BUILDS_FILE=${SCRATCH}/README.md" -P "${GENERATOR_SCRIPT}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${output}")
  if(expect_refusal STREQUAL "")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "CHECK=ON refused what the generator wrote:\n${output}")
    endif()
  elseif(result EQUAL 0 OR NOT said MATCHES "${expect_refusal}")
    message(FATAL_ERROR "CHECK=ON took a stale file, or did not say "
                        "\"${expect_refusal}\" (exit ${result}):\n${output}")
  endif()
endfunction()
set(markers "<!-- The CI builds, written by cmake -P cmake/presets/Workflows.cmake -->\n"
            "<!-- End of the CI builds -->\n"
            "<!-- The machines CI builds for, written by cmake -P cmake/presets/Workflows.cmake -->\n"
            "<!-- End of the machines -->\n")
string(JOIN "" markers ${markers})
foreach(stale IN ITEMS workflows.json README.md)
  generate("{\"name\": \"p\", \"displayName\": \"P\", \"inherits\": [\"on\"]}")
  file(WRITE "${SCRATCH}/README.md" "${markers}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "PRESETS_DIR=${SCRATCH}"
                          -D "SOURCE_DIR=${SCRATCH}" -D "README=${SCRATCH}/README.md"
                          -D "BUILDS_FILE=${SCRATCH}/README.md" -P "${GENERATOR_SCRIPT}"
                  RESULT_VARIABLE result)
  check("")
  file(READ "${SCRATCH}/README.md" readme)
  if(NOT readme MATCHES "machines CI builds for[^\n]*-->\nx86-64 Linux\\.\n<!-- End")
    message(FATAL_ERROR "the README's list of machines is not the presets' one:\n${readme}")
  endif()
  file(READ "${SCRATCH}/${stale}" kept)
  file(READ "${SCRATCH}/family.json" family)
  string(REPLACE "\"displayName\": \"P\"" "\"displayName\": \"P, renamed\"" family "${family}")
  file(WRITE "${SCRATCH}/family.json" "${family}")
  if(stale STREQUAL "README.md")
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "PRESETS_DIR=${SCRATCH}"
                            -D "SOURCE_DIR=${SCRATCH}" -D "README=${SCRATCH}/none.md"
                            -P "${GENERATOR_SCRIPT}" RESULT_VARIABLE result)
    check("list of CI builds is out of date")
  else()
    check("workflows.json is out of date")
  endif()
  file(READ "${SCRATCH}/${stale}" after)
  if(NOT after STREQUAL kept)
    message(FATAL_ERROR "CHECK=ON rewrote ${stale}")
  endif()
endforeach()

# A present toolchain file is taken.
generate("{\"name\": \"p\", \"displayName\": \"P\", \"toolchainFile\": \"\${sourceDir}/toolchains/present.cmake\"}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a present toolchain file was refused:\n${out}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
