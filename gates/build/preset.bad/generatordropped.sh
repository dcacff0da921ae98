# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The multi-config preset loses its generator, and so gets the default
# one, a single configuration: its Debug and Release presets then build and
# test one and the same build.
# shellcheck shell=sh
# knownbad preset.multi-config: not Ninja Multi-Config (CMakePresets.json)
sed -i '/^      "generator": "Ninja Multi-Config",$/d' CMakePresets.json
! grep -q '"generator": "Ninja Multi-Config"' CMakePresets.json
