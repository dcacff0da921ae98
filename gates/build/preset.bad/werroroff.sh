# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The strict presets lose LINKEDLISTDEMO_WERROR, as a contributor would
# while a newer compiler warns: every warning is a warning again, and the
# build passes with whatever it warns of.
# shellcheck shell=sh
# knownbad preset.gcc-strict: compile commands without -Werror
# knownbad preset.clang-strict: compile commands without -Werror
sed -i '/^      "name": "\(gcc\|clang\)-strict",$/,/^    }/s/, "LINKEDLISTDEMO_WERROR": "ON"//' CMakePresets.json
! sed -n '/^      "name": "\(gcc\|clang\)-strict",$/,/^    }/p' CMakePresets.json | grep -q LINKEDLISTDEMO_WERROR
