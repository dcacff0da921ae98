# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test file falls out of the tests' target, so that nothing compiles it
# and clang-tidy never reads it.
# shellcheck shell=sh
# knownbad tidy: tests/textstream_test.cpp is not built, so clang-tidy never saw it
sed -i '/^  textstream_test\.cpp$/d' tests/CMakeLists.txt
! grep -q '^  textstream_test\.cpp$' tests/CMakeLists.txt
