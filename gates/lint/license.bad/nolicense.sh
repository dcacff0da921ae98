# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new page says whose it is, and not under which license it may be
# taken.
# shellcheck shell=sh
# knownbad license: The following files have no licensing information:
spdx=SPDX
printf '<!--\n%s-FileCopyrightText: 2026 the linkedlistdemo authors\n-->\n\n# Notes\n\nA page of notes.\n' "$spdx" >doc/notes.md
grep -q 'FileCopyrightText: 2026' doc/notes.md
