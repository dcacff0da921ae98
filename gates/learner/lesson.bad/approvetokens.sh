# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The approve step writes the transcript with the stand-ins that it reads
# lines through, <lb>, <rb> and <sc> for [, ] and ;, so that what it gives
# to paste is not what gdb printed.
# shellcheck shell=sh
# knownbad lesson: tests/transcript.cmake's approve step writes a transcript without the README's line as doc/lesson.md writes it: 26
sed -i '/^  shown("${approved}" approved)$/d' tests/transcript.cmake
! grep -q 'shown("${approved}" approved)' tests/transcript.cmake
