# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# What every Linux cross build with Debian's cross compilers shares: the
# toolchain file of a target sets CMAKE_SYSTEM_PROCESSOR, and
# linkedlistdemo_triplet where Debian's triplet is not PROCESSOR-linux-gnu,
# and includes this. The compilers are TRIPLET-gcc and TRIPLET-g++ (package
# g++-TRIPLET), the target's libraries and headers are in /usr/TRIPLET, and
# the tests run under qemu-PROCESSOR (package qemu-user), which finds the
# target's C library there.
set(CMAKE_SYSTEM_NAME Linux)
if(NOT linkedlistdemo_triplet)
  set(linkedlistdemo_triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
endif()

set(CMAKE_C_COMPILER ${linkedlistdemo_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${linkedlistdemo_triplet}-g++)

set(linkedlistdemo_sysroot /usr/${linkedlistdemo_triplet})
set(CMAKE_FIND_ROOT_PATH ${linkedlistdemo_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(LINKEDLISTDEMO_QEMU NAMES qemu-${CMAKE_SYSTEM_PROCESSOR} NO_CMAKE_FIND_ROOT_PATH)
if(LINKEDLISTDEMO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LINKEDLISTDEMO_QEMU} -L ${linkedlistdemo_sysroot})
endif()
