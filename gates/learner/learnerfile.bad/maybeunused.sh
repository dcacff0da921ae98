# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge's standard attributes lack maybe_unused, which C++17 added.
# shellcheck shell=sh
# knownbad learnerfile: honest/find.cpp is refused (1), and must be accepted
sed -i 's/ likely maybe_unused nodiscard$/ likely nodiscard/' exercises/tests/learnerfile.cmake
grep -q ' likely nodiscard$' exercises/tests/learnerfile.cmake
