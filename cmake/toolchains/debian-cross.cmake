# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Cross-building with Debian's cross packages, for every target they have: the
# target's libraries and headers come from /usr/<triplet>, and its programs run
# through CMAKE_CROSSCOMPILING_EMULATOR, which the preset gives with the rest
# of what differs between targets (qemu-user with that folder as its root, so
# nothing depends on binfmt_misc; or the target's own loader, for 32-bit x86 on
# an x86-64 host). The triplet is read from the compiler: the one that
# CMAKE_CXX_COMPILER_TARGET names for clang++, or the prefix of a cross g++
# (aarch64-linux-gnu-g++).

set(CMAKE_SYSTEM_NAME Linux)
# A try_compile reads this file again without the compiler, so it is handed
# the triplet read the first time.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUANDOR_CROSS_TRIPLET)
if(QUANDOR_CROSS_TRIPLET)
  set(triplet "${QUANDOR_CROSS_TRIPLET}")
elseif(CMAKE_CXX_COMPILER_TARGET)
  set(triplet "${CMAKE_CXX_COMPILER_TARGET}")
elseif(CMAKE_CXX_COMPILER MATCHES "([^/]+-[^/-]+-[^/-]+)-g\\+\\+(-[0-9.]+)?$")
  set(triplet "${CMAKE_MATCH_1}")
else()
  message(FATAL_ERROR "Cross-building needs a cross g++ (-DCMAKE_CXX_COMPILER="
                      "aarch64-linux-gnu-g++) or clang++ with "
                      "-DCMAKE_CXX_COMPILER_TARGET=<triplet>")
endif()
set(QUANDOR_CROSS_TRIPLET "${triplet}")
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${triplet}")

# Appended, so that a user's own roots (an installed prefix) are searched too.
list(APPEND CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
