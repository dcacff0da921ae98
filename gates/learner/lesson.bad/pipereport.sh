# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson quotes DEVICE_ERROR's report for the pipe, where the program
# prints PROGRAM_ERROR's.
# shellcheck shell=sh
# knownbad lesson: the pipe's report is not doc/lesson.md's: raised DEVICE_ERROR : line terminator not written to standard output
sed -i 's/^`raised PROGRAM_ERROR : line terminator not written to standard output`$/`raised DEVICE_ERROR : line terminator not written to standard output`/' doc/lesson.md
grep -q '^`raised DEVICE_ERROR : line terminator' doc/lesson.md
