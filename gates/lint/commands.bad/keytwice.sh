# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new command of the building page, the build's targets, is named by the
# distcheck gate with the key run, which the lesson gate already uses.
# shellcheck shell=sh
# knownbad commands: more than one line names the command run
printf '\nThe build'"'"'s targets:\n\n```\ncmake --build build --target help\n```\n' >>doc/building.md
sed -i 's/^# command packagesource: .*$/&\
# command run: ^cmake --build build --target help$/' gates/package/distcheck
grep -q '^# command run: ' gates/package/distcheck
