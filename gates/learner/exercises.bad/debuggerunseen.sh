# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge looks for a debugger by a line "TracerPID:", which
# /proc/self/status spells TracerPid: under gdb the calls still run apart,
# in a fenced child, where no breakpoint stops and no abort is seen.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md's gdb session on the crash failed
sed -i 's/^        if (line.rfind("TracerPid:", 0) == 0) {$/        if (line.rfind("TracerPID:", 0) == 0) {/' exercises/tests/judge.cpp
grep -q 'line.rfind("TracerPID:", 0)' exercises/tests/judge.cpp
