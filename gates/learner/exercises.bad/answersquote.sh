# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/exercises.md's quote after the answers' command counts one test
# fewer than the answers run.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md: the transcript after "-L answers" shows
sed -i 's/^100% tests passed, 0 tests failed out of 18$/100% tests passed, 0 tests failed out of 17/' doc/exercises.md
grep -q '^100% tests passed, 0 tests failed out of 17$' doc/exercises.md
