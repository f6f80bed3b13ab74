# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The shared library exports its namespace's own symbols and nothing else: no
# instantiation of the standard library, no helper of its own units, and no
# name of its own outside the inline namespace of this release, which is what
# makes a program built against other headers or another standard library
# fail to link. Every symbol sits in the one namespace the build reads from
# Quandor/Export.h, Quandor::v<release>_<stdlib>.
# What the library exports is its ABI, so it must not change with the compiler
# or build type.
# An ELF library's dynamic symbols are read with nm; a DLL's exports, from
# its export table, with objdump and c++filt, in nm's form.
# Expects: NM (ELF) or OBJDUMP and CXXFILT (a DLL); PLANT (optional: a line of
# `nm -D -C` output added to the library's, for the check's own control).
include("${FACTS}")
if(DEFINED OBJDUMP)
  execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}: ${err}")
  endif()
  # Each export is a line "\t[   0] name": the brackets go first, as a list
  # element takes a bracket for a quote.
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" table "${table}")
  string(REGEX REPLACE "\t\\[ *[0-9]+\\] " "export " table "${table}")
  string(REGEX MATCHALL "export [^\n]+" names "${table}")
  list(TRANSFORM names REPLACE "^export " "")
  set(listing "")
  if(names)
    execute_process(COMMAND "${CXXFILT}" ${names} OUTPUT_VARIABLE demangled
                    RESULT_VARIABLE status)
    string(REGEX REPLACE "([^\n]+)" "0 T \\1" listing "${demangled}")
  endif()
else()
  execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${err}")
  endif()
endif()
if(DEFINED PLANT)
  string(APPEND listing "${PLANT}\n")
endif()


# The namespace names the SONAME's release, its "." and "+" written "_": a
# library whose name and namespace disagree would load for programs of
# another release.
string(REGEX REPLACE "[.+]" "_" release "${SOVERSION}")
if(NOT NAMESPACE MATCHES "^v${release}_[A-Za-z0-9_]+$")
  message(FATAL_ERROR "the namespace Quandor::${NAMESPACE} is not that of the release "
                      "${SOVERSION} (v${release}_<stdlib>)")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(ours "")
set(strangers "")
set(namespaces "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.*)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  if(symbol MATCHES "^Quandor::(v[A-Za-z0-9_]+)::")
    list(APPEND ours "${symbol}")
    list(APPEND namespaces "${CMAKE_MATCH_1}")
  else()
    list(APPEND strangers "${symbol}")
  endif()
endforeach()
list(REMOVE_DUPLICATES namespaces)
if(strangers OR NOT ours OR NOT namespaces STREQUAL NAMESPACE)
  string(REPLACE ";" "\n  " strangers "${strangers}")
  message(FATAL_ERROR "${LIBRARY} exports what is not its interface:\n  ${strangers}\n"
                      "(every symbol must be in the library's namespace Quandor::${NAMESPACE}; "
                      "found: ${namespaces}) of:\n${listing}")
endif()
list(LENGTH ours count)
message(STATUS "${count} symbols, all in namespace Quandor::${namespaces}")
