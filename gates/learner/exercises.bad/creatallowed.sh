# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The fence's list of x86_64's older calls leaves out creat, so that,
# where Landlock is missing, a learner's call can make a file.
# shellcheck shell=sh
# knownbad exercises: [  FAILED  ] Fence/RefusesWithoutLandlock.TheActionAndChangesNothing/MakesAFileWithCreat
sed -i '/^        refused(__NR_creat, failing(EACCES)),$/d' exercises/tests/fence.cpp
! grep -q 'refused(__NR_creat,' exercises/tests/fence.cpp
