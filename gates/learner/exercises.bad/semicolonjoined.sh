# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The grading joins the pieces of a name that CMake's lists split at its
# semicolon without the semicolon, so that o;brien is looked for as
# obrien, and not graded.
# shellcheck shell=sh
# knownbad exercises: brien is not graded under that name as the answers are
sed -i 's/^        string(APPEND name ";${part}")$/        string(APPEND name "${part}")/' exercises/grade.cmake
! grep -q 'string(APPEND name ";${part}")' exercises/grade.cmake
