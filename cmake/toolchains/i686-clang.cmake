# i686 with clang++ and Debian's i686-linux-gnu libraries (x87 arithmetic),
# run on the x86-64 host through the target's own loader.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUANDOR_CROSS_TRIPLET i686-linux-gnu)
# qemu-i386 cannot start a thread, and the host runs 32-bit x86 itself.
set(QUANDOR_CROSS_LOADER ld-linux.so.2)
set(QUANDOR_CROSS_COMPILER clang)
include("${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake")
