# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The multi-configuration presets for Release build and test Debug.
# shellcheck shell=sh
# knownbad preset.multi-config: no Release program
sed -i '/"name": "multi-config-release",/,/"configuration": "Release"/s/"configuration": "Release"/"configuration": "Debug"/' CMakePresets.json
! sed -n '/"name": "multi-config-release",/,/"configuration"/p' CMakePresets.json | grep -q '"Release"'
