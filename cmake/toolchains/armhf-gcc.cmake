# armhf with Debian's arm-linux-gnueabihf-g++, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7)
set(QUANDOR_CROSS_TRIPLET arm-linux-gnueabihf)
set(QUANDOR_CROSS_QEMU qemu-arm)
set(QUANDOR_CROSS_COMPILER gcc)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
