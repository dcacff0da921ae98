# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The hand-out command keeps what the checks feed the exercises, wrong
# answers a line or two from the answer.
# shellcheck shell=sh
# knownbad exercises: what is handed out is not the tracked files without the answers and the checks
sed -i "s| ':!exercises/\*/\*/\*'||" doc/exercises.md
! grep -q "':!exercises/\*/\*/\*'" doc/exercises.md
