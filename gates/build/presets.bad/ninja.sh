# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The learner's presets generate for Ninja, which the README does not
# install: their hidden base asks for it.
# shellcheck shell=sh
# knownbad presets: the default preset gives the generator Ninja, not make's
sed -i '0,/^      "binaryDir": "${sourceDir}\/build\/presets\/${presetName}",$/s//&\n      "generator": "Ninja",/' CMakePresets.json
grep -q '"generator": "Ninja",' CMakePresets.json
