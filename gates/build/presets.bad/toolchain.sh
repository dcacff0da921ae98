# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lab preset takes a toolchain file, one of a contributor's cross
# builds, which a learner's machine has no compiler for.
# shellcheck shell=sh
# knownbad presets: the lab preset gives CMake other than
sed -i '0,/^      "name": "lab",$/s//&\n      "toolchainFile": "${sourceDir}\/cmake\/aarch64-linux-gnu.cmake",/' CMakePresets.json
grep -q '"toolchainFile": "${sourceDir}/cmake/aarch64-linux-gnu.cmake",' CMakePresets.json
