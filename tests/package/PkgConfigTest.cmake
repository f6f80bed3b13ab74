# consumer/main.cpp compiled as a project without CMake would: the compiler
# line of this build, the flags pkg-config gives for the installed package, and
# nothing else from it. A run path finds a shared library; a static one leaves
# it unused.
# Expects: PREFIX, PKG_CONFIG, COMPILE (the compiler and its flags, joined with
# "|"), SCRATCH, EXE_SUFFIX, EMULATOR, CRLF, VERSION.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

file(GLOB pc_dir LIST_DIRECTORIES true "${PREFIX}/*/pkgconfig" "${PREFIX}/*/*/pkgconfig")
if(NOT pc_dir)
  message(FATAL_ERROR "no pkgconfig folder under ${PREFIX}")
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
string(REPLACE "|" ";" compile "${COMPILE}")
get_filename_component(libdir "${pc_dir}" DIRECTORY)

file(MAKE_DIRECTORY "${SCRATCH}")
set(program "${SCRATCH}/consumer${EXE_SUFFIX}")
run(${compile} "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" ${flags}
    -o "${program}" "-Wl,-rpath,${libdir}")
expect_output("${program}" "${expected_consumer}")
file(REMOVE_RECURSE "${SCRATCH}")
