# Cross build for s390x Linux with Debian's cross compiler (package
# g++-s390x-linux-gnu); the tests run under qemu-user (package qemu-user),
# which finds the target's C library in its sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)

set(linkedlistdemo_sysroot /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${linkedlistdemo_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(LINKEDLISTDEMO_QEMU NAMES qemu-s390x NO_CMAKE_FIND_ROOT_PATH)
if(LINKEDLISTDEMO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LINKEDLISTDEMO_QEMU} -L ${linkedlistdemo_sysroot})
endif()
