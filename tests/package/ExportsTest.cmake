# The shared library exports its namespace's own symbols and nothing else: no
# instantiation of the standard library, no helper of its own units. What it
# exports is its ABI, so it must not change with the compiler or build type.
# Expects: NM, LIBRARY.
execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(ours "")
set(strangers "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.*)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  if(symbol MATCHES "^Quandor::")
    list(APPEND ours "${symbol}")
  else()
    list(APPEND strangers "${symbol}")
  endif()
endforeach()
if(strangers OR NOT ours)
  string(REPLACE ";" "\n  " strangers "${strangers}")
  message(FATAL_ERROR "${LIBRARY} exports what is not its interface:\n  "
                      "${strangers}\nof:\n${listing}")
endif()
list(LENGTH ours count)
message(STATUS "${count} symbols, all in namespace Quandor")
