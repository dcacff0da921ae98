# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A page shows a command that no gate runs.
# shellcheck shell=sh
# knownbad commands: the pages' commands and the gates' lines that name them differ
printf '\nThe build'"'"'s targets:\n\n```\ncmake --build build --target help\n```\n' >>doc/building.md
