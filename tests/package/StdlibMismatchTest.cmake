# A program compiled against another standard library than the installed
# library's fails to build, naming the mismatch, and leaves nothing to run:
# its references are to the library's namespace for its own standard library
# (Quandor::v0_1_libcxx::...), which the library does not define. The same
# program, compiled against the library's own standard library with the same
# compiler, builds and runs, so the failure is the mismatch's alone. The
# package's files are not used: they would hand over the library's own
# standard library.
# Expects: PREFIX, LIBDIR (the library's folder under it), CLANG (clang++),
# OWN and OTHER (libstdc++ and libc++, in either order, and the namespace's
# spelling of OTHER, as OTHER_NAMESPACE), DEFINES (the package's, joined with
# "|"), SCRATCH, VERSION, CRLF.
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

string(REPLACE "|" ";" defines "${DEFINES}")
set(line "${CLANG}" -std=c++17 "-I${PREFIX}/include" ${defines}
         "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" "-L${PREFIX}/${LIBDIR}"
         -lquandor "-Wl,-rpath,${PREFIX}/${LIBDIR}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

run(${line} "-stdlib=${OWN}" -o "${SCRATCH}/own")
expect_output("${SCRATCH}/own" "${expected_consumer}")

set(program "${SCRATCH}/other")
execute_process(COMMAND ${line} "-stdlib=${OTHER}" -o "${program}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
shell_command(shown ${line} "-stdlib=${OTHER}" -o "${program}")
if(status EQUAL 0 OR EXISTS "${program}")
  message(FATAL_ERROR "a program on ${OTHER} built against the ${OWN} library: ${shown}")
endif()
if(NOT out MATCHES "undefined reference to `Quandor::v[0-9_]+_${OTHER_NAMESPACE}::")
  message(FATAL_ERROR "${shown} failed, but not for want of the ${OTHER} "
                      "namespace:\n${out}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
