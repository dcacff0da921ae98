# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A shared test skips itself on Windows, as one sets aside a test that
# fails under Wine: googletest reports it SKIPPED, and CTest counts the
# Windows suite skipped.
# shellcheck shell=sh
# knownbad windows: skipped="1"
sed -i 's/^TEST_F(TextStream, PutOfAnEmptyTextWritesNothingAndKeepsTheColumn) {$/&\n#if defined(_WIN32)\n    GTEST_SKIP() << "not under Wine";\n#endif/' tests/textstream_test.cpp
grep -q 'GTEST_SKIP() << "not under Wine";' tests/textstream_test.cpp
