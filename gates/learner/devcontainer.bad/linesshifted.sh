# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A comment added above the list's functions moves insertafter down a
# line: gdb's walk-through stops at celllist.cpp:27, where doc/lesson.md
# shows 26.
# shellcheck shell=sh
# knownbad devcontainer: gdb's walk-through is not doc/lesson.md's
sed -i 's|^namespace linkedlistdemo {$|&\
// The cells and the functions that link them.|' src/celllist.cpp
grep -q '^// The cells and the functions that link them\.$' src/celllist.cpp
