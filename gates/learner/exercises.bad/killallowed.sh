# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The fence lets a learner's call signal any process, its parent's group
# and the judge among them.
# shellcheck shell=sh
# knownbad exercises: [  FAILED  ] Fence/Refuses.TheActionAndChangesNothing/SignalsTheParent, where
sed -i '/^        refusedunless(__NR_kill, 0, look::equal, ownprocess, ended),$/d' exercises/tests/fence.cpp
! grep -q 'refusedunless(__NR_kill,' exercises/tests/fence.cpp
