# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tidy preset precompiles gtest.h, so that clang-tidy reads a test file
# by the header's includes, not its own.
# shellcheck shell=sh
# knownbad tidy: compiles tests/ with a precompiled header
sed -i 's/, "CMAKE_DISABLE_PRECOMPILE_HEADERS": "ON", "LINKEDLISTDEMO_EXERCISES": "ON"}/, "LINKEDLISTDEMO_EXERCISES": "ON"}/' CMakePresets.json
[ "$(grep -c CMAKE_DISABLE_PRECOMPILE_HEADERS CMakePresets.json)" = 1 ]
