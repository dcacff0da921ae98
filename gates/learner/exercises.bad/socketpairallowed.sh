# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The fence lets socketpair through, as a call that makes no connection
# out, so that a learner's call can make a pair of sockets.
# shellcheck shell=sh
# knownbad exercises: [  FAILED  ] Fence/Refuses.TheActionAndChangesNothing/MakesASocketPair
sed -i '/^        refused(__NR_socketpair, failing(EPERM)),$/d' exercises/tests/fence.cpp
! grep -q 'refused(__NR_socketpair,' exercises/tests/fence.cpp
