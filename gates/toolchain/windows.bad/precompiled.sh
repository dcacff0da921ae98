# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The windows preset precompiles gtest.h again, so that the Windows test
# file, compiled nowhere else, is no longer compiled by its own includes.
# shellcheck shell=sh
# knownbad windows: compiles tests/ with a precompiled header
sed -i 's/"cacheVariables": {"LINKEDLISTDEMO_WERROR": "ON", "CMAKE_DISABLE_PRECOMPILE_HEADERS": "ON"}/"cacheVariables": {"LINKEDLISTDEMO_WERROR": "ON"}/' CMakePresets.json
[ "$(grep -c CMAKE_DISABLE_PRECOMPILE_HEADERS CMakePresets.json)" = 1 ]
