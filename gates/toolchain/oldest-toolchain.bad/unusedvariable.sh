# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program's list code keeps a variable it never uses, which the
# compiler warns of: the README's build, which makes no warning an error,
# still passes.
# shellcheck shell=sh
# knownbad oldest-toolchain: warning: unused variable
sed -i '0,/^link createcell() {$/s//&\n    int unused = 0;/' src/celllist.cpp
grep -q 'int unused = 0;' src/celllist.cpp
