# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The pre-lab check counts the exercises' tests without their builds,
# and so tells another count than ctest's.
# shellcheck shell=sh
# knownbad exercises: the pre-lab check counts
sed -i 's/^  math(EXPR total "${builds} + ${tests}")$/  math(EXPR total "${tests}")/' exercises/ready.cmake
grep -q '^  math(EXPR total "${tests}")$' exercises/ready.cmake
