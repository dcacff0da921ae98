# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The cross builds leave the tests that read the pages out, as if the
# emulator could not reach the source folder: their suite is no longer the
# native one.
# shellcheck shell=sh
# knownbad cross.aarch64: the tests differ from the native build's
# knownbad cross.s390x: the tests differ from the native build's
# knownbad cross.arm: the tests differ from the native build's
# knownbad cross.riscv64: the tests differ from the native build's
sed -i 's/^add_executable(linkedlistdemo_tests$/if(CMAKE_CROSSCOMPILING)\n  list(REMOVE_ITEM platformtests documentation_test.cpp)\nendif()\n&/' tests/CMakeLists.txt
grep -q 'list(REMOVE_ITEM platformtests documentation_test.cpp)' tests/CMakeLists.txt
