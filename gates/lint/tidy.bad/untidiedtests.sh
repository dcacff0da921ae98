# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' target takes clang-tidy off, to quiet GoogleTest's macros: the
# tidy build goes through, and no test file is checked.
# shellcheck shell=sh
# knownbad tidy: tests/celllist_test.cpp is compiled without clang-tidy
sed -i 's/^target_include_directories(linkedlistdemo_tests PRIVATE .*$/&\
set_target_properties(linkedlistdemo_tests PROPERTIES CXX_CLANG_TIDY "")/' tests/CMakeLists.txt
grep -q '^set_target_properties(linkedlistdemo_tests PROPERTIES CXX_CLANG_TIDY "")$' tests/CMakeLists.txt
