# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge ends a /* comment at the end of its line, so that the
# comment's next lines are read as code.
# shellcheck shell=sh
# knownbad learnerfile: honest/find.cpp is refused (1), and must be accepted
sed -i 's/^  math(EXPR first "${number} + 1")$/&\n  set(incomment OFF)/' exercises/tests/learnerfile.cmake
grep -q '^  set(incomment OFF)$' exercises/tests/learnerfile.cmake
