# Compares the shared library's ABI with the baseline committed beside the
# sources, as seen through the public headers. Any difference fails, even one
# that abidiff calls compatible: a public class's constructors are inline in
# its headers, so a class that grows a member breaks the programs built
# against it. The baseline is rewritten, in the commit that changes the
# version, with: cmake --build --preset abi --target abi-baseline
# Expects: ABIDIFF, BASELINE, LIBRARY, HEADERS (the public ones, joined with
# "|").
string(REPLACE "|" ";" headers "${HEADERS}")
list(TRANSFORM headers PREPEND "--header-file2;")
execute_process(COMMAND "${ABIDIFF}" ${headers} "${BASELINE}" "${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI differs from ${BASELINE} (abidiff exit ${status}):\n"
                      "${report}")
endif()
