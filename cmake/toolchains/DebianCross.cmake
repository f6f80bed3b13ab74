# Cross-building with Debian's cross packages: libraries and headers for the
# target come from /usr/<triplet>, and the programs built run under qemu-user
# with that folder as their root, so nothing depends on binfmt_misc. Without
# QUANDOR_CROSS_QEMU, they run on the host itself through the target's own
# loader and libraries (32-bit x86 on an x86-64 host).
#
# Expects: QUANDOR_CROSS_TRIPLET (aarch64-linux-gnu), CMAKE_SYSTEM_PROCESSOR,
# QUANDOR_CROSS_COMPILER (gcc or clang), and QUANDOR_CROSS_QEMU (qemu-aarch64)
# or QUANDOR_CROSS_LOADER (ld-linux.so.2).

set(CMAKE_SYSTEM_NAME Linux)
# Appended, so that a user's own roots (an installed prefix) are searched too.
list(APPEND CMAKE_FIND_ROOT_PATH "/usr/${QUANDOR_CROSS_TRIPLET}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(QUANDOR_CROSS_COMPILER STREQUAL "clang")
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_CXX_COMPILER_TARGET "${QUANDOR_CROSS_TRIPLET}")
else()
  set(CMAKE_CXX_COMPILER "${QUANDOR_CROSS_TRIPLET}-g++")
endif()

set(sysroot "/usr/${QUANDOR_CROSS_TRIPLET}")
if(DEFINED QUANDOR_CROSS_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QUANDOR_CROSS_QEMU}" -L "${sysroot}")
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR "${sysroot}/lib/${QUANDOR_CROSS_LOADER}"
                                    --library-path "${sysroot}/lib")
endif()
