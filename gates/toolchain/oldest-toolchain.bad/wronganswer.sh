# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The find exercise's answer returns the first cell, whatever it holds.
# shellcheck shell=sh
# knownbad oldest-toolchain: with the oldest toolchain, the exercises' answers fail
sed -i 's/^            return each;$/            return first;/' exercises/find/answer.cpp
grep -q '^            return first;$' exercises/find/answer.cpp
