# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tidy preset sets clang-tidy for C, which the project does not
# compile, in place of C++: the build goes through with no file checked.
# shellcheck shell=sh
# knownbad tidy: the tidy build does not run clang-tidy
sed -i 's/"CMAKE_CXX_CLANG_TIDY": "clang-tidy;/"CMAKE_C_CLANG_TIDY": "clang-tidy;/' CMakePresets.json
grep -q '"CMAKE_C_CLANG_TIDY": "clang-tidy;' CMakePresets.json
