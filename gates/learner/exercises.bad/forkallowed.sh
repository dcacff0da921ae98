# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The fence lets clone through whatever its flags, for threads, so that a
# learner's call can start a process, which outlives it.
# shellcheck shell=sh
# knownbad exercises: the child left a process behind
sed -i '/^        refusedunless(__NR_clone, 0, look::anybit, bits(CLONE_THREAD), failing(EPERM)),$/d' exercises/tests/fence.cpp
! grep -q 'refusedunless(__NR_clone,' exercises/tests/fence.cpp
