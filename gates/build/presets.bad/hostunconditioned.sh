# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The contributors' configure presets lose their condition on the host, so
# that an IDE on Windows or macOS lists them beside the learner's.
# shellcheck shell=sh
# knownbad presets: an IDE lists other presets than default, debug and lab
sed -i '0,/^      "condition": {"type": "equals", "lhs": "${hostSystemName}", "rhs": "Linux"}$/s//      "vendor": {"linkedlistdemo": {}}/' CMakePresets.json
[ "$(grep -c '"condition"' CMakePresets.json)" = 2 ]
