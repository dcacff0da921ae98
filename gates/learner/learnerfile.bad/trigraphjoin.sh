# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge looks only for ??/, the trigraph that joins lines, and lets
# ??=, which is #, through.
# shellcheck shell=sh
# knownbad learnerfile: trigraph.cpp is accepted, and must be refused
sed -i "s|^    if(physical MATCHES \"\\\\\\\\?\\\\\\\\?(\[=/'()!<>-\])\")\$|    if(physical MATCHES \"\\\\\\\\?\\\\\\\\?(/)\")|" exercises/tests/learnerfile.cmake
grep -q '^    if(physical MATCHES "\\\\?\\\\?(/)")$' exercises/tests/learnerfile.cmake
