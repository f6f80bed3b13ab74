# Writes workflows.json beside this file from the configure presets of the
# files that CMakePresets.json includes: for each preset that is not hidden, a
# build preset, a test preset when it builds the tests, and a workflow preset
# that runs them, all named as the configure preset and titled with its
# displayName. A configure preset is thus written once, and every other
# preset derives from it.
#
# It also fails when a preset's inherits list hides a setting: CMake takes
# each setting from the first preset in `inherits` that has it, so a later
# one's different value for it never applies. Each hidden base should set what
# no other base beside it sets.
#
# With -D CHECK=ON it writes nothing, and fails unless workflows.json is what
# it would write.
# Usage: cmake [-D CHECK=ON] -P cmake/presets/Workflows.cmake

cmake_minimum_required(VERSION 3.20)
set(presets_dir "${CMAKE_CURRENT_LIST_DIR}")
get_filename_component(root "${presets_dir}/../.." ABSOLUTE)
set(output "${presets_dir}/workflows.json")

# The files CMakePresets.json includes, but the one written here, and every
# file they include in turn. Sets `names` to the configure presets in order,
# and preset_<name> to each one's JSON.
file(READ "${root}/CMakePresets.json" top)
string(JSON count LENGTH "${top}" include)
set(families "")
set(pending "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${top}" include ${i})
  get_filename_component(file "${root}/${file}" ABSOLUTE)
  if(NOT file STREQUAL output)
    list(APPEND families "${file}")
    list(APPEND pending "${file}")
  endif()
endforeach()
set(loaded "")
set(names "")
while(pending)
  list(POP_FRONT pending file)
  if(file IN_LIST loaded)
    continue()
  endif()
  list(APPEND loaded "${file}")
  file(READ "${file}" json)
  get_filename_component(dir "${file}" DIRECTORY)
  string(JSON count ERROR_VARIABLE missing LENGTH "${json}" include)
  if(NOT missing AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON included GET "${json}" include ${i})
      get_filename_component(included "${dir}/${included}" ABSOLUTE)
      list(APPEND pending "${included}")
    endforeach()
  endif()
  string(JSON count ERROR_VARIABLE missing LENGTH "${json}" configurePresets)
  if(NOT missing AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON preset GET "${json}" configurePresets ${i})
      string(JSON name GET "${preset}" name)
      list(APPEND names "${name}")
      set("preset_${name}" "${preset}")
    endforeach()
  endif()
endwhile()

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
        string(JSON value GET "${cache}" "${key}")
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
        message(SEND_ERROR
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

set(build_presets "")
set(test_presets "")
set(workflow_presets "")
foreach(name IN LISTS names)
  resolve("${name}")
  string(JSON hidden ERROR_VARIABLE missing GET "${preset_${name}}" hidden)
  if(hidden)
    continue()
  endif()
  string(JSON title ERROR_VARIABLE missing GET "${preset_${name}}" displayName)
  if(missing)
    message(SEND_ERROR "preset ${name} has no displayName")
  endif()
  string(REPLACE "\"" "\\\"" title "${title}")
  set(configuration "")
  if("${value_${name}_generator}" MATCHES "Multi-Config")
    set(configuration ", \"configuration\": \"Release\"")
  endif()
  set(steps "{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}")
  list(APPEND build_presets
       "    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"${configuration}}")
  if("${value_${name}_QUANDOR_BUILD_TESTS}" STREQUAL "ON")
    list(APPEND test_presets
         "    {\"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\"${configuration}}")
    string(APPEND steps ", {\"type\": \"test\", \"name\": \"${name}\"}")
  endif()
  list(APPEND workflow_presets
       "    {\"name\": \"${name}\", \"displayName\": \"${title}\", \"steps\": [${steps}]}")
endforeach()

set(includes "")
foreach(file IN LISTS families)
  file(RELATIVE_PATH file "${presets_dir}" "${file}")
  list(APPEND includes "\"${file}\"")
endforeach()
list(JOIN includes ", " includes)
list(JOIN build_presets ",\n" build_presets)
list(JOIN test_presets ",\n" test_presets)
list(JOIN workflow_presets ",\n" workflow_presets)
set(content "{
  \"version\": 6,
  \"vendor\": {\"quandor\": \"Written by cmake -P cmake/presets/Workflows.cmake from the configure presets; do not edit.\"},
  \"include\": [${includes}],
  \"buildPresets\": [
${build_presets}
  ],
  \"testPresets\": [
${test_presets}
  ],
  \"workflowPresets\": [
${workflow_presets}
  ]
}
")

if(CHECK)
  file(READ "${output}" current)
  if(NOT current STREQUAL content)
    message(FATAL_ERROR "${output} is out of date: run cmake -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  message(STATUS "workflows.json is up to date; no inherits list hides a setting")
else()
  file(WRITE "${output}" "${content}")
endif()
