# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lab's build preset goes before the debug one, so that an IDE lists
# the learner's builds out of their order.
# shellcheck shell=sh
# knownbad presets: on Windows, an IDE lists default, debug and lab out of their order
sed -i '/^    {"name": "debug", "configurePreset": "debug", "configuration": "Debug"},$/{N;s/^\(.*\)\n\(.*\)$/\2\n\1/}' CMakePresets.json
grep -A 1 '^    {"name": "lab", "configurePreset": "lab"' CMakePresets.json | grep -q '"name": "debug"'
