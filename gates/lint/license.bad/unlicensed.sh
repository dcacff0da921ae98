# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new page with no license or copyright of its own.
# shellcheck shell=sh
# knownbad license: reuse lint found files without a license or copyright
printf '# Notes\n\nA page of notes.\n' >doc/notes.md
