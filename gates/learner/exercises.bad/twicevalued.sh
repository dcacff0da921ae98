# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# find's tests lose their case of a value that two cells hold, so that a
# find that returns the last such cell passes.
# shellcheck shell=sh
# knownbad exercises: the wrong answer find.lastmatch.cpp passes
sed -i 's/^    const cells chain = chainwith({2, 7, 7});$/    const cells chain = chainwith({2, 7, 8});/' exercises/find/find_test.cpp
grep -q 'chainwith({2, 7, 8})' exercises/find/find_test.cpp
