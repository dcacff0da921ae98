# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tidy preset compiles with g++, whose own flags clang-tidy then reads
# as clang's.
# shellcheck shell=sh
# knownbad tidy: the tidy build compiles with /usr/bin/g++, not clang++
sed -i 's/"CMAKE_CXX_COMPILER": "clang++", "CMAKE_CXX_CLANG_TIDY"/"CMAKE_CXX_COMPILER": "g++", "CMAKE_CXX_CLANG_TIDY"/' CMakePresets.json
grep -q '"CMAKE_CXX_COMPILER": "g++", "CMAKE_CXX_CLANG_TIDY"' CMakePresets.json
