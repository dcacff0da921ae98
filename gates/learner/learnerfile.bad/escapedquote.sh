# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge ends a string literal at its first ", even one escaped as \".
# shellcheck shell=sh
# knownbad learnerfile: honest/find.cpp is refused (1), and must be accepted
sed -i '/^        set(kind unendedstring)$/{n;s/.*/        set(plain "^[^\\"]+")/;}' exercises/tests/learnerfile.cmake
grep -q '^        set(plain "^\[^\\"\]+")$' exercises/tests/learnerfile.cmake
