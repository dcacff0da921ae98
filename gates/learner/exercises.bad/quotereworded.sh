# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# insertfront's test words its message anew, and doc/exercises.md still
# quotes the old words after the first command.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md: the transcript after "-L mine" shows
sed -i 's/"the new cell must link to the cell that was first, but it links to "/"the new cell c must link to the cell that was first, but it links to "/' \
  exercises/insertfront/insertfront_test.cpp
grep -q '"the new cell c must link to' exercises/insertfront/insertfront_test.cpp
