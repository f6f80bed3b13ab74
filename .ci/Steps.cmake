# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The steps of CI, besides a row for each configure preset (.ci/CMakeLists.txt
# says how a step is declared). The packages are the fixture every other test
# needs.
ci_step(packages SETUP COMMAND bash .ci/install-deps)
ci_step(readme COMMAND bash .ci/readme)
ci_step(changelog COMMAND bash .ci/changelog)
ci_step(lint COMMAND bash .ci/lint)
ci_step(debian-build MAKES debian COMMAND bash .ci/debian-build)
ci_step(distcheck COMMAND bash .ci/distcheck)
# CI itself, on a planted project whose rows must fail.
ci_step(ci-control COMMAND "${CMAKE_COMMAND}" -D "SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/ci-control"
                           -P .ci/DriverControl.cmake)
