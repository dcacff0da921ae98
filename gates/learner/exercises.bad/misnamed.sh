# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# exercises.hpp declares an exercise under a name that laborder.txt does
# not have.
# shellcheck shell=sh
# knownbad exercises: exercises/exercises.hpp does not declare the exercises in exercises/laborder.txt's order
sed -i 's/^void insertfront(link& first, link c);$/void insertfrontlater(link\& first, link c);/' exercises/exercises.hpp
grep -q 'insertfrontlater' exercises/exercises.hpp
