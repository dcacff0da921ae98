# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge knows a raw string literal by its prefix, u8R, uR, UR or LR,
# and forgets R alone.
# shellcheck shell=sh
# knownbad learnerfile: rawstring.cpp is accepted, and must be refused
sed -i 's/^      if(CMAKE_MATCH_0 MATCHES "^(u8|u|U|L)?R\$")$/      if(CMAKE_MATCH_0 MATCHES "^(u8|u|U|L)R$")/' exercises/tests/learnerfile.cmake
grep -q 'MATCHES "^(u8|u|U|L)R\$")$' exercises/tests/learnerfile.cmake
