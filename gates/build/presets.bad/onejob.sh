# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The debug build preset gives make -j1 of its own, for output that reads
# in order: it comes after the -j N of --parallel N and wins, so that the
# number asked for never reaches make.
# shellcheck shell=sh
# knownbad presets: the debug build preset's --parallel 3 does not reach make
sed -i 's/^    {"name": "debug", "configurePreset": "debug", "configuration": "Debug"},$/    {"name": "debug", "configurePreset": "debug", "configuration": "Debug", "nativeToolOptions": ["-j1"]},/' CMakePresets.json
grep -q '"nativeToolOptions": \["-j1"\]' CMakePresets.json
