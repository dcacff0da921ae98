# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Cross build for 64-bit RISC-V Linux, with Debian's g++-riscv64-linux-gnu;
# the tests run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
