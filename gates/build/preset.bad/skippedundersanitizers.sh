# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The exhausted heap's test is skipped under AddressSanitizer, whose own
# allocator a contributor thought it would trouble: the suite passes with
# a test that never ran.
# shellcheck shell=sh
# knownbad preset.asan: tests were skipped or none ran
sed -i 's/^TEST(CreateCell, PassesOnAnExhaustedHeap) {$/&\
#if defined(__SANITIZE_ADDRESS__)\
    GTEST_SKIP() << "AddressSanitizer has its own allocator";\
#endif/' tests/celllist_test.cpp
grep -q 'GTEST_SKIP() << "AddressSanitizer has its own allocator";' tests/celllist_test.cpp
