# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A contributor's preset is shown without "Contributors: " before its name,
# as if it were the learner's.
# shellcheck shell=sh
# knownbad presets: a contributor's preset is not named as one:
sed -i 's/^      "displayName": "Contributors: C++20, as a user/      "displayName": "C++20, as a user/' CMakePresets.json
grep -q '"displayName": "C++20, as a user' CMakePresets.json
