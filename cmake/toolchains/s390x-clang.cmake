# s390x with clang++ and Debian's s390x-linux-gnu libraries, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUANDOR_CROSS_TRIPLET s390x-linux-gnu)
set(QUANDOR_CROSS_QEMU qemu-s390x)
set(QUANDOR_CROSS_COMPILER clang)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
