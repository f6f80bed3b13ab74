# ppc64le with clang++ and Debian's powerpc64le-linux-gnu libraries, run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUANDOR_CROSS_TRIPLET powerpc64le-linux-gnu)
set(QUANDOR_CROSS_QEMU qemu-ppc64le)
set(QUANDOR_CROSS_COMPILER clang)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
