# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# A plain ctest in a folder of the build, not its top, runs the tests as a
# ctest at the top does: with the tests' environment, and, in a multi-config
# build, the default configuration when it is given none and the one given
# when it is (or says that it is not built). It runs ctest in FOLDER on PROBE
# alone, a test there that shows
# its configuration and its environment, with the environment's variables
# unset first (this test's own ctest has set them).
# Expects: FOLDER, PROBE, CONFIG (the configuration a plain ctest runs),
# OTHER_CONFIG (another of a multi-config build's, or empty); of the build's
# facts, TEST_ENVIRONMENT (the tests' environment, NAME=VALUE).
include("${FACTS}")
set(unset "")
foreach(variable IN LISTS TEST_ENVIRONMENT)
  string(REGEX MATCH "^[^=]+" name "${variable}")
  list(APPEND unset "--unset=${name}")
endforeach()

# Runs the probe with the ctest options after `config`, which it must run in.
function(probe config)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${unset} "${CMAKE_CTEST_COMMAND}"
                          --test-dir "${FOLDER}" -R "^${PROBE}$" -V ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  list(JOIN ARGN " " options)
  # ctest -V puts the test's number before each line of its output.
  string(REGEX REPLACE "\n[0-9]+: " "\n" out "${out}")
  # A configuration that is not built is said to be so, which names it.
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}")
  string(FIND "${said}" "build first, with cmake --build ${BUILD_DIR} --config ${config}" unbuilt)
  if(NOT status EQUAL 0 AND ARGN AND NOT unbuilt EQUAL -1)
    return()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest ${options} in ${FOLDER} fails on ${PROBE}:\n${out}")
  endif()
  foreach(expected IN LISTS TEST_ENVIRONMENT)
    string(FIND "${out}" "\n${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "ctest ${options} in ${FOLDER} runs its tests without ${expected}:\n${out}")
    endif()
  endforeach()
  string(FIND "${out}" "\nQUANDOR_PROBE_CONFIGURATION=${config}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "ctest ${options} in ${FOLDER} runs its tests in another configuration "
                        "than ${config}:\n${out}")
  endif()
endfunction()

probe("${CONFIG}")
if(OTHER_CONFIG)
  probe("${OTHER_CONFIG}" -C "${OTHER_CONFIG}")
endif()
