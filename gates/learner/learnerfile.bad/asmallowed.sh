# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge of a learner's file lets asm through, which can read another
# file into the program.
# shellcheck shell=sh
# knownbad learnerfile: incbin.cpp is accepted, and must be refused
sed -i 's/^        elseif(token STREQUAL "asm")$/        elseif(token STREQUAL "asm-never")/' exercises/tests/learnerfile.cmake
grep -q 'asm-never' exercises/tests/learnerfile.cmake
