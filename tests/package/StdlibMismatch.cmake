# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# A program compiled against another standard library than the installed
# library's fails to build, naming the mismatch, and leaves nothing to run:
# its references are to the library's namespace for its own standard library
# (Quandor::v0_<minor>_libcxx::..., say), which the library does not define.
# The same program, compiled as the library's users are (the first variant),
# builds and runs, so each failure is the mismatch's alone. The package's files
# are not used: they would hand over the library's own standard library.
# Expects: SCRATCH.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

set(line -std=c++17 "-I${PREFIX}/${INCLUDEDIR}" "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp"
         "-L${PREFIX}/${LIBDIR}" -lquandor "-Wl,-rpath,${PREFIX}/${LIBDIR}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

math(EXPR last "${VARIANTS} - 1")
foreach(n RANGE ${last})
  set(namespace "${VARIANT_${n}_EXPECTED}")
  if(NOT VARIANT_${n}_NAMESPACE STREQUAL namespace)
    message(FATAL_ERROR "Quandor/Export.h names the namespace ${VARIANT_${n}_NAMESPACE} for "
                        "the flags ${VARIANT_${n}_FLAGS}, not ${namespace}")
  endif()
  set(flags ${VARIANT_${n}_FLAGS})
  set(program "${SCRATCH}/${namespace}")
  set(command "${VARIANT_${n}_COMPILER}" ${line} ${flags} -o "${program}")
  if(n EQUAL 0)
    run(${command})
    expect_output("${program}" "${expected_consumer}")
    set(own "${namespace}")
    continue()
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  shell_command(shown ${command})
  if(status EQUAL 0 OR EXISTS "${program}")
    message(FATAL_ERROR "a program for ${namespace} built against the ${own} library: ${shown}")
  endif()
  if(NOT out MATCHES "undefined reference to `Quandor::${namespace}::")
    message(FATAL_ERROR "${shown} failed, but not for want of the ${namespace} "
                        "namespace:\n${out}")
  endif()
  message(STATUS "${namespace}: refused, as it must be")
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
