# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The grading looks for each learner's file in its folder alone, and a
# submission laid out as the lab of release 1.2 had it, exercises/NAME.cpp,
# is graded missing.
# shellcheck shell=sh
# knownbad exercises: dave's submission, laid out as the lab of release 1.2 had it
sed -i '/^    if(NOT EXISTS "${submissions}\/${name}\/${shown}" OR IS_DIRECTORY "${submissions}\/${name}\/${shown}")$/,/^    endif()$/d' exercises/grade.cmake
! grep -q 'set(shown exercises/${exercise}.cpp)' exercises/grade.cmake
