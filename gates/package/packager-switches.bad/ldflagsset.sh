# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project sets the linker's flags to its own, over the packager's
# LDFLAGS, where it meant to add one.
# shellcheck shell=sh
# knownbad packager-switches: the link lacks the packager's -Wl,-z,relro
sed -i 's/^include(GNUInstallDirs)$/&\n\nset(CMAKE_EXE_LINKER_FLAGS "-Wl,--as-needed")/' CMakeLists.txt
grep -q '^set(CMAKE_EXE_LINKER_FLAGS "-Wl,--as-needed")$' CMakeLists.txt
