# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' precompiled header names GoogleTest's header by the installed
# path, so that the tests are compiled against /usr/include's gtest.h
# whatever GoogleTest the build fetched.
# shellcheck shell=sh
# knownbad fetched-googletest: the tests include another GoogleTest's headers beside the fetched one's
sed -i 's|^target_precompile_headers(linkedlistdemo_tests PRIVATE <gtest/gtest.h>)$|target_precompile_headers(linkedlistdemo_tests PRIVATE /usr/include/gtest/gtest.h)|' tests/CMakeLists.txt
grep -q 'PRIVATE /usr/include/gtest/gtest.h)' tests/CMakeLists.txt
