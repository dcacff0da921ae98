# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson quotes the swapped insertion's failure with a chain of five
# cells, where the test's walk stops at the fourth.
# shellcheck shell=sh
# knownbad lesson: swapped, the tests do not fail as doc/lesson.md quotes
sed -i 's/^    Which is: { 1, 2, 2, 2 }$/    Which is: { 1, 2, 2, 2, 2 }/' doc/lesson.md
grep -q '^    Which is: { 1, 2, 2, 2, 2 }$' doc/lesson.md
