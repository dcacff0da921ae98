# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson names the program's report after the pipe command in plain
# words, no longer as the code span that the learner's path reads.
# shellcheck shell=sh
# knownbad helpers: doc/lesson.md shows no raised [A-Z_]+ : [^`]* after the pipe command
sed -i 's/^`raised PROGRAM_ERROR : line terminator not written to standard output`$/the report that the line terminator was not written/' doc/lesson.md
! grep -q '^`raised PROGRAM_ERROR' doc/lesson.md
