# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test of the list pins a cell's size at 16 bytes, as a 64-bit machine
# lays it out: on 32-bit Arm a cell is 8, and the test fails there alone.
# shellcheck shell=sh
# knownbad cross.arm: CreateCell.GivesAnEmptyCellWhateverTheMemoryHeld (Failed)
sed -i 's/^TEST(CreateCell, GivesAnEmptyCellWhateverTheMemoryHeld) {$/&\n    EXPECT_EQ(sizeof(cell), std::size_t{16});/' tests/celllist_test.cpp
grep -q 'EXPECT_EQ(sizeof(cell), std::size_t{16});' tests/celllist_test.cpp
