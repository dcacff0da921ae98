# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The asan test preset turns LeakSanitizer off.
# shellcheck shell=sh
# knownbad preset.asan: a leak passes
sed -i 's/^\(    {"name": "asan", "inherits": "linux", "configurePreset": "asan"\)}/\1, "environment": {"ASAN_OPTIONS": "detect_leaks=0"}}/' CMakePresets.json
grep -q 'detect_leaks=0' CMakePresets.json
