# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/exercises.md's gdb session breaks on removeafter without its
# namespace, which names the test program's functions of that name too.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md's break does not name the function with its namespace
sed -i 's/^(gdb) break linkedlistdemo::removeafter$/(gdb) break removeafter/' doc/exercises.md
grep -q '^(gdb) break removeafter$' doc/exercises.md
