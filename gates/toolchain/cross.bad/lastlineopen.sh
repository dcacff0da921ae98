# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The end of the run no longer completes the last line: the program's
# output stops short of its last line feed.
# shellcheck shell=sh
# knownbad cross.aarch64: the program does not write the native program's bytes
# knownbad cross.s390x: the program does not write the native program's bytes
# knownbad cross.arm: the program does not write the native program's bytes
# knownbad cross.riscv64: the program does not write the native program's bytes
sed -i '/^        terminate_line();$/d' src/demonstration.cpp
! grep -q 'terminate_line();' src/demonstration.cpp
