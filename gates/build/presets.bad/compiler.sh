# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The default preset gives CMake a compiler of its own.
# shellcheck shell=sh
# knownbad presets: the default preset sets an environment
sed -i '0,/"name": "default",/s//"name": "default",\n      "environment": {"CXX": "clang++"},/' CMakePresets.json
grep -q '"CXX": "clang++"}' CMakePresets.json
