# consumer/main.cpp compiled as a project without CMake would: the compiler
# line of this build, the flags pkg-config gives for the installed package, and
# nothing else from it. A run path finds a shared library; a static one leaves
# it unused. pkg-config gives the package's version.
# Expects: PC_DIR (the installed pkg-config folder), PKG_CONFIG, COMPILE (the compiler and its flags, joined with
# "|"), SCRATCH, EXE_SUFFIX, EMULATOR, CRLF, VERSION.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

set(ENV{PKG_CONFIG_LIBDIR} "${PC_DIR}")
unset(ENV{PKG_CONFIG_PATH})
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs quandor
                RESULT_VARIABLE status OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config found no quandor in ${PC_DIR}")
endif()
execute_process(COMMAND "${PKG_CONFIG}" --modversion quandor
                OUTPUT_VARIABLE modversion OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT modversion STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config gives the version \"${modversion}\", not ${VERSION}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
string(REPLACE "|" ";" compile "${COMPILE}")
get_filename_component(libdir "${PC_DIR}" DIRECTORY)

file(MAKE_DIRECTORY "${SCRATCH}")
set(program "${SCRATCH}/consumer${EXE_SUFFIX}")
run(${compile} "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" ${flags}
    -o "${program}" "-Wl,-rpath,${libdir}")
expect_output("${program}" "${expected_consumer}")
file(REMOVE_RECURSE "${SCRATCH}")
