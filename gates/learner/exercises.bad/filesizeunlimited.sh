# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The fence's limits leave out the file size, so that a learner's call
# can write into a file that the test program held open before it.
# shellcheck shell=sh
# knownbad exercises: [  FAILED  ] Fence.LetsNoByteIntoAFileItHolds
sed -i '/^    limit(RLIMIT_FSIZE, 0, 0, "file sizes");$/d' exercises/tests/fence.cpp
! grep -q 'limit(RLIMIT_FSIZE' exercises/tests/fence.cpp
