# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The multi-configuration test preset for Release tests Debug, a copy of
# the one above it: Release is built, and its tests never run by the
# presets.
# shellcheck shell=sh
# knownbad preset.multi-config: the multi-config-release test preset runs the tests of Debug, not of Release alone
awk '/"name": "multi-config-release",/ { found++ }
  found == 2 && !done && /"configuration": "Release"/ { sub(/"Release"/, "\"Debug\""); done = 1 } { print }' \
  CMakePresets.json >CMakePresets.json.changed
mv CMakePresets.json.changed CMakePresets.json
sed -n '/"testPresets"/,$p' CMakePresets.json | sed -n '/"name": "multi-config-release",/,/"configuration"/p' |
  grep -q '"configuration": "Debug"'
