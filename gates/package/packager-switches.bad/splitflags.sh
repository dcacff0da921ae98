# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project keeps the frame pointers for profilers, written in after the
# packager's optimisation level: every flag is there, but no longer as
# the packager gave them.
# shellcheck shell=sh
# knownbad packager-switches: a compile has the packager's flags, but not unchanged, as given
sed -i 's/^include(GNUInstallDirs)$/&\n\nstring(REPLACE "-O2" "-O2 -fno-omit-frame-pointer" CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS}")/' CMakeLists.txt
grep -q 'fno-omit-frame-pointer' CMakeLists.txt
