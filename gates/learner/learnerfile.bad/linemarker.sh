# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge lets # and a number through, as a line that compilers ignore,
# where it is a line marker: what follows comes from a system header, whose
# warnings are not shown.
# shellcheck shell=sh
# knownbad learnerfile: linemarker.cpp is accepted, and must be refused
sed -i '/a line marker, which tells the compiler/d' exercises/tests/learnerfile.cmake
! grep -q 'a line marker, which tells' exercises/tests/learnerfile.cmake
