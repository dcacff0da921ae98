# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# CMakePresets.json has a key twice, which CMake refuses to read.
# shellcheck shell=sh
# knownbad presets: cmake cannot read the presets
sed -i '0,/^      "hidden": true,$/s//      "hidden": true,\n      "hidden": true,/' CMakePresets.json
[ "$(grep -c '"hidden": true,' CMakePresets.json)" -ge 2 ]
