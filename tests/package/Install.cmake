# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and then moves the prefix, so that
# the tests that use it find only what is relative to it. The fixture the
# package tests require.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunProgram.cmake")

file(REMOVE_RECURSE "${PREFIX}" "${PREFIX}.staged")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${BUILD_TYPE}"
    --prefix "${PREFIX}.staged")
file(RENAME "${PREFIX}.staged" "${PREFIX}")
