# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Two gates name the same command.
# shellcheck shell=sh
# knownbad commands: shows a command that 2 lines of the gates match
sed -i 's|^# command onegroup: |# command listtests: ^ctest --test-dir build -N$\n&|' gates/build/native
grep -c '^# command listtests:' gates/build/native | grep -qx 2
