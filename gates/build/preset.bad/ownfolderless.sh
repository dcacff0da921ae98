# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The cxx20 preset builds in the README's build folder, build/, which a
# user's own build there would then share.
# shellcheck shell=sh
# knownbad preset.cxx20: the cxx20 preset did not build in build/presets/cxx20, its own build folder
sed -i 's|^      "name": "cxx20",$|&\n      "binaryDir": "${sourceDir}/build",|' CMakePresets.json
grep -q '^      "binaryDir": "${sourceDir}/build",$' CMakePresets.json
