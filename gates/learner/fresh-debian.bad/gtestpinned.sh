# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests ask for GoogleTest's own CMake package at 1.17, the release
# that is fetched, and no older: the libgtest-dev that the README installs
# (1.12 in Debian 12) is passed over, and GoogleTest is fetched even where
# it is installed.
# shellcheck shell=sh
# knownbad fresh-debian.12: with GoogleTest installed, the test command's configure still fetched it
sed -i 's/^  find_package(GTest)$/  find_package(GTest 1.17 CONFIG)/' cmake/googletest.cmake
grep -q '^  find_package(GTest 1\.17 CONFIG)$' cmake/googletest.cmake
