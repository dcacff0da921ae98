# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge lets bytes beyond plain ASCII through outside comments and
# literals, as GCC reads UTF-8 in names.
# shellcheck shell=sh
# knownbad learnerfile: insertlast.nbsp.cpp is accepted, and must be refused
sed -i 's/^    if(kind STREQUAL "strange" OR kind STREQUAL "\\\\")$/    if(kind STREQUAL "\\\\")/' exercises/tests/learnerfile.cmake
grep -q '^    if(kind STREQUAL "\\\\")$' exercises/tests/learnerfile.cmake
