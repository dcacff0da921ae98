# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests ask for a GoogleTest newer than the oldest toolchain's 1.11,
# so that they no longer find the one installed there.
# shellcheck shell=sh
# knownbad oldest-toolchain: the build did not find GoogleTest 1.11.0 in its prefix
sed -i 's/^  find_package(GTest)$/  find_package(GTest 1.12)/' cmake/googletest.cmake
grep -q 'find_package(GTest 1.12)' cmake/googletest.cmake
