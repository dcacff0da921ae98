# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/insertion.gdb no longer prints the link a before the first step,
# and doc/lesson.md's transcript still shows it.
# shellcheck shell=sh
# knownbad lesson: Walkthrough.GdbPrintsWhatTheLessonShows (Failed)
sed -i '/^print\/r a$/d' doc/insertion.gdb
! grep -q '^print/r a$' doc/insertion.gdb
