# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The grading writes each failing test's words as the text of its JUnit
# failure, not as its message, and the failures carry no message.
# shellcheck shell=sh
# knownbad exercises: fails with no message
sed -i 's|^        string(APPEND cases "      <failure message=\\"${message}\\"/>\\n")$|        string(APPEND cases "      <failure>${message}</failure>\\n")|' exercises/grade.cmake
grep -q '<failure>${message}</failure>' exercises/grade.cmake
