# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The demo's manual page renders without a single warning, as a distribution's
# checks render it, and names the project's version and the release's date.
# Expects: GROFF.
include("${FACTS}")
set(PAGE "${MANUAL_PAGE}")
set(DATE "${RELEASE_DATE}")
execute_process(COMMAND "${GROFF}" -man -ww -z "${PAGE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PAGE} renders with warnings (exit ${status}):\n${err}")
endif()
file(STRINGS "${PAGE}" title REGEX "^\\.TH ")
if(NOT title MATCHES " ${DATE} \"Quandor ${VERSION}\"")
  message(FATAL_ERROR "${PAGE} is titled for another release than ${VERSION} of ${DATE}: "
                      "${title}")
endif()
