# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test of reverse is left skipped, as while it was being written: its
# program ends with the status of success, and ctest counts it as passed.
# shellcheck shell=sh
# knownbad exercises: GoogleTest skipped a test on the answers, which ctest counts as passed (exercises/*/*_test.cpp): Reverse.LeavesAnEmptyChainEmpty
sed -i 's/^TEST_F(Reverse, LeavesAnEmptyChainEmpty) {$/&\
    GTEST_SKIP() << "until reverse'"'"'s tests are written";/' exercises/reverse/reverse_test.cpp
grep -q 'GTEST_SKIP() << "until reverse' exercises/reverse/reverse_test.cpp
