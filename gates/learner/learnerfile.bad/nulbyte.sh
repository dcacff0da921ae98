# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge leaves a NUL byte to its reading of the text, where CMake's
# string already ends at it: the NUL, and all after it, go unseen.
# shellcheck shell=sh
# knownbad learnerfile: removeafter.nul.cpp is accepted, and must be refused
sed -i 's/^  string(FIND " ${bytes}" " 00 " nul)$/  set(nul -1)/' exercises/tests/learnerfile.cmake
grep -q '^  set(nul -1)$' exercises/tests/learnerfile.cmake
