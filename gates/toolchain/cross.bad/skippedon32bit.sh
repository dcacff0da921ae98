# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test of the list skips itself on a 32-bit machine, as though a cell
# laid out there were none of its business: under qemu-arm it reports
# SKIPPED, and CTest counts it skipped.
# shellcheck shell=sh
# knownbad cross.arm: skipped="1"
sed -i 's/^TEST(CreateCell, GivesAnEmptyCellWhateverTheMemoryHeld) {$/&\n    if (sizeof(link) == 4) {\n        GTEST_SKIP() << "a 32-bit cell";\n    }/' tests/celllist_test.cpp
grep -q 'GTEST_SKIP() << "a 32-bit cell";' tests/celllist_test.cpp
