# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The building page shows, inline, a command that no gate runs.
# shellcheck shell=sh
# knownbad commands: shows a command that 0 lines of the gates match ( ): ctest --test-dir build --rerun-failed
printf '\nAfter a failure, `ctest --test-dir build --rerun-failed` runs again the tests that failed.\n' >>doc/building.md
