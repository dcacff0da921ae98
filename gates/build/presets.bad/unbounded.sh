# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The debug build preset asks for every processor with "jobs": 0, which
# gives make -j with no number.
# shellcheck shell=sh
# knownbad presets: the debug build preset gives make no bound on its jobs
sed -i 's/^    {"name": "debug", "configurePreset": "debug", "configuration": "Debug"},$/    {"name": "debug", "configurePreset": "debug", "configuration": "Debug", "jobs": 0},/' CMakePresets.json
grep -q '"jobs": 0' CMakePresets.json
