# Installs the build into a scratch prefix, moves the prefix, runs the
# installed demo, which must load the installed library, and builds and runs a
# consumer against the prefix, found by CMake and by pkg-config; then builds the
# same consumer with the source tree added by add_subdirectory, where the
# project's own demo, tests, benchmark and fuzzer must stay out of the build.
#
# Expects: BUILD_DIR, SOURCE_DIR, SCRATCH, GENERATOR, MAKE_PROGRAM, COMPILER,
# COMPILER_TARGET, TOOLCHAIN_FILE, CXX_FLAGS, CXX_STANDARD, IPO, EMULATOR,
# BUILD_TYPE, PKG_CONFIG (empty when there is none), DEMO (whether the demo is
# built), NO_RUN_PATH (whether programs are installed without a run path),
# VERSION (the project's), EXE_SUFFIX (.exe on Windows).
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

set(expected_consumer "Quandor ${VERSION} (${VERSION})\n")
string(APPEND expected_consumer [=[2 quotes, IBM at 98.73
Consumer:
58.44
98.73

balance -5.94
]=])

set(staged "${SCRATCH}/staged")
set(prefix "${SCRATCH}/moved")

# The consumer is built as a user with this build's setup builds: the same
# compiler, target, flags, standard and link-time optimisation.
set(setup "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(COMPILER_TARGET)
  list(APPEND setup "-DCMAKE_CXX_COMPILER_TARGET=${COMPILER_TARGET}")
endif()
# A cross build finds packages only under its roots, so the prefix is one.
if(TOOLCHAIN_FILE)
  list(APPEND setup "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}"
       "-DCMAKE_FIND_ROOT_PATH=${prefix}")
endif()
if(CXX_STANDARD)
  list(APPEND setup "-DCMAKE_CXX_STANDARD=${CXX_STANDARD}")
endif()
if(IPO)
  list(APPEND setup -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON)
endif()
if(GENERATOR MATCHES "Multi-Config")
  set(consumer_dir "${BUILD_TYPE}/")
endif()

function(build_consumer dir)
  run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/consumer" -B "${dir}"
      -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" ${setup}
      "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" ${ARGN})
  run("${CMAKE_COMMAND}" --build "${dir}" --config "${BUILD_TYPE}")
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${BUILD_TYPE}"
    --prefix "${staged}")
file(RENAME "${staged}" "${prefix}")

# A shared library, installed; a build without run paths finds it through the
# loader's path, as a packager's would.
file(GLOB_RECURSE shared_library "${prefix}/libquandor.so*")
if(shared_library AND NO_RUN_PATH)
  list(GET shared_library 0 library)
  get_filename_component(library_dir "${library}" DIRECTORY)
  set(ENV{LD_LIBRARY_PATH} "${library_dir}")
endif()

# Windows has no run path: a program finds DLLs beside it or on Wine's path.
if(EXE_SUFFIX STREQUAL ".exe")
  set(ENV{WINEPATH} "Z:${prefix}/bin")
endif()

if(DEMO)
  set(demo "${prefix}/bin/quandor-demo${EXE_SUFFIX}")
  expect_output("${demo}" "${expected_demo}")
  if(NOT EXISTS "${prefix}/share/man/man1/quandor-demo.1")
    message(FATAL_ERROR "the demo's manual page is not installed")
  endif()
  # The loader says what it would load, and loads the installed library, not
  # the build tree's: qemu-user is told to set the variable for the program
  # alone, not for itself.
  if(shared_library)
    set(trace ${emulator})
    if(trace MATCHES "qemu")
      list(INSERT trace 1 -E LD_TRACE_LOADED_OBJECTS=1)
    else()
      set(ENV{LD_TRACE_LOADED_OBJECTS} 1)
    endif()
    execute_process(COMMAND ${trace} "${demo}" OUTPUT_VARIABLE loaded
                    ERROR_VARIABLE loaded)
    unset(ENV{LD_TRACE_LOADED_OBJECTS})
    string(REGEX MATCH "libquandor[^\n]*" loaded_line "${loaded}")
    string(FIND "${loaded_line}" "=> ${prefix}/" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the installed demo loads another library:\n${loaded}")
    endif()
  endif()
elseif(EXISTS "${prefix}/bin")
  message(FATAL_ERROR "a build without the demo installed programs")
endif()

# The public headers only, the generated ones among them, and the licence.
file(GLOB headers RELATIVE "${prefix}" "${prefix}/include/Quandor/*")
set(public_headers
    Client.h DBBroker.h Export.h Quandor.h QuoteMap.h StockInfo.h
    StockInfoRequest.h Version.h)
list(TRANSFORM public_headers PREPEND "include/Quandor/")
if(NOT headers STREQUAL public_headers)
  message(FATAL_ERROR "installed headers: ${headers}; expected: ${public_headers}")
endif()
file(GLOB_RECURSE licence "${prefix}/share/doc/LICENSE")
if(NOT licence)
  message(FATAL_ERROR "no LICENSE installed under ${prefix}/share/doc")
endif()

build_consumer("${SCRATCH}/installed" "-DCMAKE_PREFIX_PATH=${prefix}")
expect_output("${SCRATCH}/installed/${consumer_dir}consumer${EXE_SUFFIX}"
              "${expected_consumer}")

# The package takes a request for its own minor version and its one component,
# and refuses an earlier minor version before 1.0, a later major version, and a
# component it does not have. The accepted request shows that a refusal comes
# from the package, not from a probe that cannot find it.
# The probe enables no language, so CMake knows no library architecture to
# search under: it is pointed at the package's folder.
file(GLOB_RECURSE package_config "${prefix}/QuandorConfig.cmake")
get_filename_component(package_dir "${package_config}" DIRECTORY)
foreach(asked IN ITEMS "0.1|quandor" "0.0|quandor" "1.0|quandor" "0.1|nosuch")
  string(REPLACE "|" ";" asked "${asked}")
  list(GET asked 0 version)
  list(GET asked 1 component)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/package-probe"
            -B "${SCRATCH}/probe" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DQuandor_DIR=${package_dir}"
            "-DQUANDOR_VERSION_ASKED=${version}"
            "-DQUANDOR_COMPONENTS_ASKED=${component}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE_RECURSE "${SCRATCH}/probe")
  if(version STREQUAL "0.1" AND component STREQUAL "quandor")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the installed package refuses 0.1 quandor:\n${out}")
    endif()
  elseif(status EQUAL 0)
    message(FATAL_ERROR "the installed package accepts ${version} ${component}")
  endif()
endforeach()

# One file, compiled as a project without CMake would: the compiler, the flags
# from pkg-config, and nothing else from the package.
if(PKG_CONFIG)
  file(GLOB pc_dir LIST_DIRECTORIES true "${prefix}/*/pkgconfig"
       "${prefix}/*/*/pkgconfig")
  if(NOT pc_dir)
    message(FATAL_ERROR "no pkgconfig folder under ${prefix}")
  endif()
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
  unset(ENV{PKG_CONFIG_PATH})
  execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs quandor
                  RESULT_VARIABLE status OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config found no quandor in ${pc_dir}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(user_flags UNIX_COMMAND "${CXX_FLAGS}")
  if(COMPILER_TARGET)
    list(APPEND user_flags "--target=${COMPILER_TARGET}")
  endif()
  if(IPO)
    list(APPEND user_flags -flto)
  endif()
  if(NOT CXX_STANDARD)
    set(CXX_STANDARD 17)
  endif()
  # The run path finds a shared library; a static one leaves it unused.
  get_filename_component(libdir "${pc_dir}" DIRECTORY)
  set(program "${SCRATCH}/pkg-config-consumer${EXE_SUFFIX}")
  run("${COMPILER}" ${user_flags} "-std=c++${CXX_STANDARD}"
      "${SOURCE_DIR}/tests/consumer/main.cpp" ${flags} -o "${program}"
      "-Wl,-rpath,${libdir}")
  expect_output("${program}" "${expected_consumer}")
else()
  message(STATUS "pkg-config not found: the consumer through it is not built")
endif()

build_consumer("${SCRATCH}/subdirectory" "-DQUANDOR_SOURCE_DIR=${SOURCE_DIR}")
expect_output("${SCRATCH}/subdirectory/${consumer_dir}consumer${EXE_SUFFIX}"
              "${expected_consumer}")
set(extras "")
foreach(program IN ITEMS quandor-demo quandor-tests quandor-bench quandor-fuzz)
  file(GLOB_RECURSE found "${SCRATCH}/subdirectory/quandor/${program}${EXE_SUFFIX}")
  list(APPEND extras ${found})
endforeach()
if(extras)
  message(FATAL_ERROR "a subproject built its own extras: ${extras}")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
