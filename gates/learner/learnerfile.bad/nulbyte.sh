# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge leaves a NUL byte to its reading of the text, a line at a
# time, which stops at it a line too late: it names the line after the
# NUL's.
# shellcheck shell=sh
# knownbad learnerfile: removeafter.nul.cpp is refused, but does not say: exercises/removeafter/removeafter.cpp:3 has a NUL byte
sed -i 's/^  string(FIND " ${bytes}" " 00 " nul)$/  set(nul -1)/' exercises/tests/learnerfile.cmake
grep -q '^  set(nul -1)$' exercises/tests/learnerfile.cmake
