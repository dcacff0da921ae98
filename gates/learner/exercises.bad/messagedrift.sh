# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# find's test on a value that two cells hold words its message anew, and
# the wrong answer's "says:" line still has the old words.
# shellcheck shell=sh
# knownbad exercises: the wrong answer find.lastmatch.cpp's output does not begin with: on the chain { 2, 7, 7 }, find of 7 must return its cell 2
sed -i 's/"on the chain { 2, 7, 7 }, find of 7 must return its cell 2, the first "/"on the chain { 2, 7, 7 }, find of 7 must return cell 2, the first "/' exercises/find/find_test.cpp
grep -q '"on the chain { 2, 7, 7 }, find of 7 must return cell 2, the first "' exercises/find/find_test.cpp
