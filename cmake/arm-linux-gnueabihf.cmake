# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Cross build for 32-bit Arm Linux with the hard-float ABI (armhf), the ABI
# of the 32-bit Raspberry Pi OS, with Debian's g++-arm-linux-gnueabihf; the
# tests run under qemu-arm. Debian's compiler makes ARMv7 code: a Raspberry
# Pi 2 or later.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(linkedlistdemo_triplet arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
