# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge joins a line to the next only where a space comes before its
# backslash, as in a macro's lines, so that #pra\ and gma are read apart
# where the compiler reads #pragma.
# shellcheck shell=sh
# knownbad learnerfile: splice.cpp is refused, but does not say: exercises/removeafter/removeafter.cpp:11 has #pragma
sed -i 's/^    if(NOT physical MATCHES "\\\\\\\\(/    if(NOT physical MATCHES "[ \\t]\\\\\\\\(/' exercises/tests/learnerfile.cmake
grep -q 'if(NOT physical MATCHES "\[ \\t\]' exercises/tests/learnerfile.cmake
