# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# A call that drops the sheet collectInfo returns does not compile with
# warnings as errors, since the sheet and its entries would be made for
# nothing; the same call that keeps the sheet does.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

set(compile ${COMPILE})
set(line ${compile} -Werror -fsyntax-only "-I${SOURCE_DIR}/src"
         "${CMAKE_CURRENT_LIST_DIR}/dropped-sheet/main.cpp")
run(${line} -DKEEP)
execute_process(COMMAND ${line} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(status EQUAL 0 OR NOT out MATCHES "nodiscard|unused-result|warn_unused_result")
  shell_command(shown ${line})
  message(FATAL_ERROR "a dropped sheet compiles, or fails for another reason: "
                      "${shown}\n${out}")
endif()
