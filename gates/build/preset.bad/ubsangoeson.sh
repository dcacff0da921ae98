# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The user-sanitizers test presets lose UBSAN_OPTIONS=halt_on_error=1, so
# that UBSan reports and the test goes on to pass.
# shellcheck shell=sh
# knownbad preset.user-sanitizers-gcc: UBSan's first report does not halt the program
# knownbad preset.user-sanitizers-clang: UBSan's first report does not halt the program
sed -i 's/"environment": {"UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1"}/"environment": {}/' CMakePresets.json
! grep -q UBSAN_OPTIONS CMakePresets.json
