# aarch64 with clang++ and Debian's aarch64-linux-gnu libraries, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUANDOR_CROSS_TRIPLET aarch64-linux-gnu)
set(QUANDOR_CROSS_QEMU qemu-aarch64)
set(QUANDOR_CROSS_COMPILER clang)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
