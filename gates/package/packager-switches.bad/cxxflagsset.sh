# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project sets the compiler's flags to its warnings, over the
# packager's CXXFLAGS, where it meant to add them.
# shellcheck shell=sh
# knownbad packager-switches: a compile lacks the packager's -ffile-prefix-map
sed -i 's/^include(GNUInstallDirs)$/&\n\nset(CMAKE_CXX_FLAGS "-Wall -Wextra")/' CMakeLists.txt
grep -q '^set(CMAKE_CXX_FLAGS "-Wall -Wextra")$' CMakeLists.txt
