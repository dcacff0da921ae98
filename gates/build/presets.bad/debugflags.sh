# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The debug preset also writes compile_commands.json, for a contributor's
# editor: a cache variable more than the Debug build and the tests.
# shellcheck shell=sh
# knownbad presets: the debug preset gives CMake other than
sed -i 's/^      "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug"}$/      "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug", "CMAKE_EXPORT_COMPILE_COMMANDS": "ON"}/' CMakePresets.json
grep -q '"CMAKE_BUILD_TYPE": "Debug", "CMAKE_EXPORT_COMPILE_COMMANDS": "ON"}' CMakePresets.json
