# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/swapped.gdb no longer draws the links after the second step, and
# doc/lesson.md still shows the cycle that it would draw there.
# shellcheck shell=sh
# knownbad lesson: gdb on the swapped code is not doc/lesson.md's
awk '/^draw a c$/ { n++; if (n == 3) next } { print }' doc/swapped.gdb >swapped.gdb.new
mv swapped.gdb.new doc/swapped.gdb
[ "$(grep -c '^draw a c$' doc/swapped.gdb)" = 2 ]
