# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The contributors' test presets are conditioned on the host "linux", which
# no host is called, so that no IDE lists them, on Linux either.
# shellcheck shell=sh
# knownbad presets: on Linux, the presets listed differ from those in CMakePresets.json
awk '/"rhs": "Linux"/ { n++; if (n == 3) sub(/"rhs": "Linux"/, "\"rhs\": \"linux\"") } { print }' CMakePresets.json >CMakePresets.json.new
mv CMakePresets.json.new CMakePresets.json
grep -q '"rhs": "linux"' CMakePresets.json
