# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The coverage preset's flags no longer reach the build.
# shellcheck shell=sh
# knownbad preset.coverage: the coverage has no line of src/
sed -i 's/"environment": {"CXXFLAGS": "--coverage", "LDFLAGS": "--coverage"}/"environment": {}/' CMakePresets.json
! grep -q -- '--coverage"' CMakePresets.json
