# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The multi-configuration build preset for Debug builds Release, a copy of
# the one below it: Debug is never built, and Debug's install test finds
# no Debug program to install.
# shellcheck shell=sh
# knownbad preset.multi-config: build/presets/multi-config/Debug/linkedlistdemo":
awk '/"name": "multi-config-debug",/ { found++ }
  found == 1 && !done && /"configuration": "Debug"/ { sub(/"Debug"/, "\"Release\""); done = 1 } { print }' \
  CMakePresets.json >CMakePresets.json.changed
mv CMakePresets.json.changed CMakePresets.json
sed -n '/"buildPresets"/,/"testPresets"/p' CMakePresets.json | sed -n '/"name": "multi-config-debug",/,/"configuration"/p' |
  grep -q '"configuration": "Release"'
