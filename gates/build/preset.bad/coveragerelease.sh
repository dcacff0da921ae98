# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The coverage preset loses its Debug build type, and inherits Release:
# the optimiser folds and moves the lines that the coverage counts.
# shellcheck shell=sh
# knownbad preset.coverage: the coverage preset builds Release, not Debug (CMakePresets.json)
sed -i '/^      "name": "coverage",$/,/^    }/{/^      "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug"},$/d}' CMakePresets.json
! sed -n '/^      "name": "coverage",$/,/^    }/p' CMakePresets.json | grep -q CMAKE_BUILD_TYPE
