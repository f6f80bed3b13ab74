# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The steps of CI, besides a row for each configure preset (.ci/CMakeLists.txt
# says how a step is declared). The packages are the fixture every other test
# needs.

# The oldest CMake the README promises and the newest: a plain configure with
# the tests, built and every test run by that CMake (the consumers that the
# package's tests build among them).
set(cmakes 3.20.6 4.3.1)
ci_step(packages SETUP COMMAND bash .ci/install-deps ${cmakes})
foreach(version IN LISTS cmakes)
  set(bin /opt/quandor-ci/cmake-${version}/bin)
  ci_step(cmake-${version}
          COMMAND ${bin}/ctest --build-and-test . build/cmake-${version} --build-generator Ninja
                  --build-options -DQUANDOR_BUILD_TESTS=ON
                  --test-command ${bin}/ctest --output-on-failure --no-tests=error)
endforeach()
# The README names them.
list(JOIN cmakes " and " named)
ci_step(readme-cmakes COMMAND grep -qF "CMake ${named}," README.md)

ci_step(readme COMMAND bash .ci/readme)
ci_step(changelog COMMAND bash .ci/changelog)
ci_step(lint COMMAND bash .ci/lint)
ci_step(debian-build MAKES debian COMMAND bash .ci/debian-build)
ci_step(distcheck COMMAND bash .ci/distcheck)

# CI itself, on a planted project whose rows must fail.
ci_step(ci-control COMMAND "${CMAKE_COMMAND}" -D "SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/ci-control"
                           -P .ci/DriverControl.cmake)
