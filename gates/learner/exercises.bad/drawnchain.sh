# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# find's drawing driver makes another chain than the one that
# doc/exercises.md draws for find, 1 → 2 → 4 for 1 → 2 → 3.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md's pictures are not what gdb draws of the answers
sed -i 's/^    const link first = cellof(1, cellof(2, cellof(3)));$/    const link first = cellof(1, cellof(2, cellof(4)));/' exercises/find/drawn.cpp
grep -q 'cellof(1, cellof(2, cellof(4)))' exercises/find/drawn.cpp
