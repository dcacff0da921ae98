# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lab preset gives the compiler flags of its own, for a debugger, which
# a learner's compiler may not take.
# shellcheck shell=sh
# knownbad presets: the lab preset gives CMake other than
sed -i 's/^      "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug", "LINKEDLISTDEMO_TESTS": "OFF", "LINKEDLISTDEMO_EXERCISES": "ON"}$/      "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug", "CMAKE_CXX_FLAGS": "-O0 -g3", "LINKEDLISTDEMO_TESTS": "OFF", "LINKEDLISTDEMO_EXERCISES": "ON"}/' CMakePresets.json
grep -q '"CMAKE_CXX_FLAGS": "-O0 -g3", "LINKEDLISTDEMO_TESTS": "OFF"' CMakePresets.json
