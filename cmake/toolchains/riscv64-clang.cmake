# riscv64 with clang++ and Debian's riscv64-linux-gnu libraries, run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUANDOR_CROSS_TRIPLET riscv64-linux-gnu)
set(QUANDOR_CROSS_QEMU qemu-riscv64)
set(QUANDOR_CROSS_COMPILER clang)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
