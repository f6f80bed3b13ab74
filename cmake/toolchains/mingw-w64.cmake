# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX-threads variant,
# which has std::mutex and std::thread), its programs run under Wine. GoogleTest
# enables C, so the C compiler is named too: CMake would take the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER "${triplet}-gcc-posix")
set(CMAKE_CXX_COMPILER "${triplet}-g++-posix")
set(CMAKE_RC_COMPILER "${triplet}-windres")

list(APPEND CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine keeps its prefix in the build folder, and finds the compiler's runtime
# DLLs (libstdc++, libgcc, winpthreads) on its path.
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run" "${CMAKE_BINARY_DIR}/wine"
    "/usr/lib/gcc/${triplet}/12-posix" "/usr/${triplet}/lib" --)
