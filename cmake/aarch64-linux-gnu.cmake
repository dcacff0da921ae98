# Cross build for aarch64 Linux with Debian's cross compiler (package
# g++-aarch64-linux-gnu); the tests run under qemu-user (package qemu-user),
# which finds the target's C library in its sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(linkedlistdemo_sysroot /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${linkedlistdemo_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(LINKEDLISTDEMO_QEMU NAMES qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(LINKEDLISTDEMO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LINKEDLISTDEMO_QEMU} -L ${linkedlistdemo_sysroot})
endif()
