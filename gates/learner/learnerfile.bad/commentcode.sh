# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge takes a comment for code, so that a # after a comment at the
# start of a line is read as a # inside a line of code, not as the
# preprocessor line that the compiler reads.
# shellcheck shell=sh
# knownbad learnerfile: commentpragma.cpp is refused, but does not say: exercises/removeafter/removeafter.cpp:12 has #pragma
sed -i '/^    if(code MATCHES "^\/\\\\\*")$/,/^      take(2)$/s/^      take(2)$/      take(2)\n      set(atstart OFF)/' exercises/tests/learnerfile.cmake
grep -q '^      set(atstart OFF)$' exercises/tests/learnerfile.cmake
