# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The s390x toolchain file is copied from aarch64's and left so: the
# big-endian target builds a little-endian aarch64 program.
# shellcheck shell=sh
# knownbad cross.s390x: is not a program for s390x
sed -i 's/^set(CMAKE_SYSTEM_PROCESSOR s390x)$/set(CMAKE_SYSTEM_PROCESSOR aarch64)/' cmake/s390x-linux-gnu.cmake
grep -q '^set(CMAKE_SYSTEM_PROCESSOR aarch64)$' cmake/s390x-linux-gnu.cmake
