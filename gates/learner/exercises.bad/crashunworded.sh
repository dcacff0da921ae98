# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A crash in a learner's call is no longer worded by its kind: the empty
# link goes unnamed.
# shellcheck shell=sh
# knownbad exercises: following the empty link does not report as doc/exercises.md quotes: removeafter followed the empty link
sed -i 's/" followed the empty link (nullptr): it read or changed ->next or ->value through "/" crashed: it read or changed ->next or ->value through "/' exercises/tests/judge.cpp
! grep -q 'followed the empty link (nullptr)' exercises/tests/judge.cpp
