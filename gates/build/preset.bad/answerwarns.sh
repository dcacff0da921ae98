# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# An answer keeps a variable it never uses, which the compiler warns of:
# the strict presets' every warning an error must stop it.
# shellcheck shell=sh
# knownbad preset.gcc-strict: -Werror=unused-variable
# knownbad preset.clang-strict: -Werror,-Wunused-variable
sed -i '0,/^link find(link first, std::int32_t value) {$/s//&\n    int unused = 0;/' exercises/find/answer.cpp
grep -q 'int unused = 0;' exercises/find/answer.cpp
