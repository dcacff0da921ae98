# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The exercises are built without -fno-sanitize-recover=all, so that
# UBSan's first report lets the call go on: the removeafter that follows
# the empty link no longer aborts there.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md's gdb session on the crash does not show: received signal SIGABRT, Aborted.
sed -i 's/^\(  add_\(compile\|link\)_options(-fsanitize=address,undefined\) -fno-sanitize-recover=all/\1/' exercises/CMakeLists.txt
! grep -q 'fno-sanitize-recover' exercises/CMakeLists.txt
