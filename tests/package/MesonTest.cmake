# consumer/main.cpp built with Meson against the installed package, found by
# METHOD (pkg-config or cmake), and run. The consumer's compiler is this
# build's; it names no standard library, which the package gives. Meson gives
# a program linked through CMake's package no run path, so a shared library
# is found through the loader's path.
# Expects: PREFIX, MESON, METHOD, COMPILER, SCRATCH, VERSION, EMULATOR, CRLF.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/meson/" DESTINATION "${SCRATCH}/source")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" DESTINATION "${SCRATCH}/source")
file(GLOB pc_dir LIST_DIRECTORIES true "${PREFIX}/*/pkgconfig" "${PREFIX}/*/*/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
unset(ENV{PKG_CONFIG_PATH})
set(ENV{CXX} "${COMPILER}")
unset(ENV{CXXFLAGS})
unset(ENV{LDFLAGS})
run("${MESON}" setup "${SCRATCH}/build" "${SCRATCH}/source" "-Dmethod=${METHOD}"
    "-Dcmake_prefix_path=${PREFIX}" --buildtype=release)
run("${MESON}" compile -C "${SCRATCH}/build")
file(GLOB_RECURSE shared_library "${PREFIX}/libquandor.so*")
if(shared_library)
  list(GET shared_library 0 library)
  get_filename_component(library_dir "${library}" DIRECTORY)
  set(ENV{LD_LIBRARY_PATH} "${library_dir}")
endif()
expect_output("${SCRATCH}/build/consumer" "${expected_consumer}")
file(REMOVE_RECURSE "${SCRATCH}")
