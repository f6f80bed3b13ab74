# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# A check's control: runs the check on an input it must refuse, and passes only
# when the check fails and says why, with the text given (compared with every
# run of white space as one space, since CMake wraps its messages).
# Expects: REFUSAL (the text its failure must hold), CHECK (the check's
# command, a list).
include("${CMAKE_CURRENT_LIST_DIR}/RunProgram.cmake")

set(check ${CHECK})
execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}")
string(REGEX REPLACE "[ \t\r\n]+" " " refusal "${REFUSAL}")
string(FIND "${said}" "${refusal}" at)
shell_command(shown ${check})
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed on a planted fault: ${shown}\n${out}")
elseif(at EQUAL -1)
  message(FATAL_ERROR "the check failed, but without \"${REFUSAL}\": ${shown}\n${out}")
endif()
message(STATUS "refused, as it must be: ${refusal}")
