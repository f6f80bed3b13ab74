# Installs the build into a scratch prefix, moves the prefix, and builds and
# runs a consumer against it with find_package; then builds the same consumer
# with the source tree added by add_subdirectory, where the project's own
# tests, benchmark and fuzzer must stay out of the build.
#
# Expects: BUILD_DIR, SOURCE_DIR, SCRATCH, GENERATOR, MAKE_PROGRAM, COMPILER,
# CXX_FLAGS, BUILD_TYPE.

set(expected_consumer [=[2 quotes, IBM at 98.73
Consumer:
58.44
98.73

balance -5.94
]=])
set(expected_demo [=[Orvik:
98.23
98.73
58.44
48.13

Talyn:
98.23
98.73

]=])

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}")
  endif()
endfunction()

function(expect_output program expected)
  execute_process(COMMAND "${program}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program} exited ${status}, printed:\n${out}\n"
                        "on standard error:\n${err}\nexpected:\n${expected}")
  endif()
endfunction()

# Builds the consumer in `dir` with the flags of the build under test, so a
# sanitized or -march=native build links.
function(build_consumer dir)
  run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/consumer" -B "${dir}"
      -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
      "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" ${ARGN})
  run("${CMAKE_COMMAND}" --build "${dir}")
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
set(staged "${SCRATCH}/staged")
set(prefix "${SCRATCH}/moved")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}")
file(RENAME "${staged}" "${prefix}")
expect_output("${prefix}/bin/quandor-demo" "${expected_demo}")

file(GLOB_RECURSE config "${prefix}/*/QuandorConfig.cmake")
if(NOT config)
  message(FATAL_ERROR "no QuandorConfig.cmake under ${prefix}")
endif()
build_consumer("${SCRATCH}/installed" "-DCMAKE_PREFIX_PATH=${prefix}")
expect_output("${SCRATCH}/installed/consumer" "${expected_consumer}")

build_consumer("${SCRATCH}/subdirectory" "-DQUANDOR_SOURCE_DIR=${SOURCE_DIR}")
expect_output("${SCRATCH}/subdirectory/consumer" "${expected_consumer}")
file(GLOB_RECURSE extras "${SCRATCH}/subdirectory/quandor/*/quandor-tests"
     "${SCRATCH}/subdirectory/quandor/*/quandor-bench"
     "${SCRATCH}/subdirectory/quandor/*/quandor-fuzz")
if(extras)
  message(FATAL_ERROR "a subproject built its own extras: ${extras}")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
