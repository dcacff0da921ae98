# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# GoogleTest is looked for once at the top, for the tests and the
# exercises, and required: the default build, which builds neither, needs
# it too.
# shellcheck shell=sh
# knownbad packager-switches: the default build needs GoogleTest
sed -i 's/^include(GNUInstallDirs)$/&\n\nfind_package(GTest REQUIRED)/' CMakeLists.txt
grep -q '^find_package(GTest REQUIRED)$' CMakeLists.txt
