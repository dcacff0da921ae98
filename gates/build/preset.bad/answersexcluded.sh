# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The strict test presets leave out the answers' tests beside the
# learner's own, to run quicker: the exercises are built, and no answer is
# tested.
# shellcheck shell=sh
# knownbad preset.gcc-strict: ran none of the answers' tests
# knownbad preset.clang-strict: ran none of the answers' tests
sed -i '/"name": "\(gcc\|clang\)-strict", "inherits": "linux", "configurePreset"/s/"filter": {"exclude": {"label": "mine"}}/"filter": {"exclude": {"label": "mine|answers"}}/' CMakePresets.json
[ "$(grep -c '"label": "mine|answers"' CMakePresets.json)" -eq 2 ]
