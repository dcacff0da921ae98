# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project gives RelWithDebInfo flags of its own, over the
# toolchain's.
# shellcheck shell=sh
# knownbad packager-switches: the build type's flags in a compile are not the toolchain's
sed -i 's/^include(GNUInstallDirs)$/&\n\nset(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O3 -g")/' CMakeLists.txt
grep -q '^set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O3 -g")$' CMakeLists.txt
