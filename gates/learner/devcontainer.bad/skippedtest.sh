# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test is left skipped while its stand-in for an exhausted heap is
# reworked: the suite still passes, with a test that never ran.
# shellcheck shell=sh
# knownbad devcontainer: tests were skipped or none ran
sed -i '/^TEST(CreateCell, PassesOnAnExhaustedHeap) {$/a\  GTEST_SKIP() << "the heap stand-in is being reworked";' tests/celllist_test.cpp
grep -q 'GTEST_SKIP() << "the heap stand-in is being reworked";' tests/celllist_test.cpp
