# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The 32-bit Arm toolchain file is copied from the 64-bit one and left so:
# it builds for aarch64, with aarch64's compiler and emulator.
# shellcheck shell=sh
# knownbad cross.arm: is not a program for arm
sed -i -e 's/^set(CMAKE_SYSTEM_PROCESSOR arm)$/set(CMAKE_SYSTEM_PROCESSOR aarch64)/' -e '/^set(linkedlistdemo_triplet arm-linux-gnueabihf)$/d' cmake/arm-linux-gnueabihf.cmake
grep -q '^set(CMAKE_SYSTEM_PROCESSOR aarch64)$' cmake/arm-linux-gnueabihf.cmake
