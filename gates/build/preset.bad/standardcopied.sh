# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The cxx23 preset, copied from cxx20's, keeps its CMAKE_CXX_STANDARD 20:
# it builds C++20 under C++23's name.
# shellcheck shell=sh
# knownbad preset.cxx23: compile commands without -std=c++23
sed -i '/^      "name": "cxx23",$/,/^    }/s/"CMAKE_CXX_STANDARD": "23"/"CMAKE_CXX_STANDARD": "20"/' CMakePresets.json
sed -n '/^      "name": "cxx23",$/,/^    }/p' CMakePresets.json | grep -q '"CMAKE_CXX_STANDARD": "20"'
