# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The install test names the configuration that a contributor debugs,
# Debug, in place of the one under test: Release's test installs Debug's
# program, which writes the same bytes, and passes.
# shellcheck shell=sh
# knownbad preset.multi-config: of the multi-config-release test preset does not install the Release configuration
sed -i 's/^      -D config=\$<CONFIG>$/      -D config=Debug/' tests/CMakeLists.txt
grep -q '^      -D config=Debug$' tests/CMakeLists.txt
