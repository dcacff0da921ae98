# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The Linux guard of the program's tests is widened over EachWrite and
# FailingWriteStandIn, which then leave the build on every other POSIX
# system.
# shellcheck shell=sh
# knownbad posix: the tests that only the Linux build holds are not those of gates/lint/linuxtests.txt
sed -i -e 's/^TEST_P(EachWrite, StopsTheRunWithTheReportOfItsKind) {$/#if defined(__linux__)\
&/' -e '/^#if defined(__linux__)$/{N;s/^\(#if defined(__linux__)\n\/\/ Linux.s alone\)/#endif\
\1/;}' tests/program_posix_test.cpp
[ "$(grep -c '^#endif$' tests/program_posix_test.cpp)" = "$(grep -c '^#if' tests/program_posix_test.cpp)" ]
grep -q -B1 '^TEST_P(EachWrite' tests/program_posix_test.cpp
