# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/insertion.lldb no longer hides the column of the line where lldb
# stops, and doc/debugging.md's transcript still shows the line without it.
# shellcheck shell=sh
# knownbad lesson: Walkthrough.LldbPrintsWhatTheDebuggingPageShows (Failed)
sed -i '/^settings set stop-show-column none$/d' doc/insertion.lldb
! grep -q 'stop-show-column' doc/insertion.lldb
