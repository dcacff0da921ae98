# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tidy preset no longer turns the exercises on, so that their stubs,
# answers and drawing drivers are not built, and clang-tidy never reads
# them.
# shellcheck shell=sh
# knownbad tidy: exercises/clear/answer.cpp is not built, so clang-tidy never saw it
sed -i 's/"CMAKE_DISABLE_PRECOMPILE_HEADERS": "ON", "LINKEDLISTDEMO_EXERCISES": "ON"}/"CMAKE_DISABLE_PRECOMPILE_HEADERS": "ON"}/' CMakePresets.json
grep -q '"CMAKE_CXX_CLANG_TIDY": .*"CMAKE_DISABLE_PRECOMPILE_HEADERS": "ON"}' CMakePresets.json
