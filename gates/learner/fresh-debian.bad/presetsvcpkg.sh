# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The presets take vcpkg's toolchain from VCPKG_ROOT, which a
# contributor's shell sets and an IDE, or a fresh machine, does not: with
# nothing in the environment, the default and debug presets cannot
# configure.
# shellcheck shell=sh
# knownbad fresh-debian.13: Could not find toolchain file: /scripts/buildsystems/vcpkg.cmake
sed -i '/^      "name": "base",$/,/^    },$/s|^      "binaryDir": "\${sourceDir}/build/presets/\${presetName}",$|&\
      "toolchainFile": "$env{VCPKG_ROOT}/scripts/buildsystems/vcpkg.cmake",|' CMakePresets.json
grep -q '"toolchainFile": "\$env{VCPKG_ROOT}' CMakePresets.json
