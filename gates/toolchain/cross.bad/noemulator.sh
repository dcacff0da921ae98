# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The cross toolchain files no longer name the emulator, so that CTest
# starts the target's programs directly, as only a machine with binfmt
# handlers can.
# shellcheck shell=sh
# knownbad cross.arm: The cross-built tests need an emulator, such as Wine or qemu-user
# knownbad cross.aarch64: The cross-built tests need an emulator, such as Wine or qemu-user
# knownbad cross.s390x: The cross-built tests need an emulator, such as Wine or qemu-user
# knownbad cross.riscv64: The cross-built tests need an emulator, such as Wine or qemu-user
sed -i 's/^  set(CMAKE_CROSSCOMPILING_EMULATOR /  set(linkedlistdemo_noemulator /' cmake/debian-cross-linux.cmake
grep -q linkedlistdemo_noemulator cmake/debian-cross-linux.cmake
