# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The install test no longer tells install.cmake the configuration under
# test: with a multi-configuration generator, cmake --install then installs
# a configuration of its own choosing, Release, not the one the test ran
# for: Debug's test installs Release.
# shellcheck shell=sh
# knownbad preset.multi-config: -- Install configuration: "Release"
sed -i '/^      -D config=\$<CONFIG>$/d' tests/CMakeLists.txt
! grep -q 'config=\$<CONFIG>' tests/CMakeLists.txt
