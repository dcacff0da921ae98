# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The text stream tests no longer start their stream afresh, as if each ran
# in a process of its own: under CTest, one process a test, each starts at
# column 1 and passes; the test program run directly, all in one, carries
# one test's column into the next, which then fails.
# shellcheck shell=sh
# knownbad preset.asan: the test program run directly ended with status
sed -i '/^class TextStream : public ::testing::Test {$/,/^};$/{/^    void SetUp() override { setup_streams(); }$/d}' tests/textstream_test.cpp
! sed -n '/^class TextStream : public ::testing::Test {$/,/^};$/p' tests/textstream_test.cpp | grep -q 'setup_streams'
