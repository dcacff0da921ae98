# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new exercise's stub, exercises/insertsorted/insertsorted.cpp, is
# added without its line in exercises/laborder.txt, its declaration or
# its item on the page.
# shellcheck shell=sh
# knownbad exercises: the stubs are not the exercises of exercises/laborder.txt
mkdir -p exercises/insertsorted
sed -e 's/insertfront(link& first, link c)/insertsorted(link\& first, link c)/' \
  exercises/insertfront/insertfront.cpp >exercises/insertsorted/insertsorted.cpp
grep -q 'insertsorted(link& first, link c)' exercises/insertsorted/insertsorted.cpp
