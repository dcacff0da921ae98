# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new page names its license, and not whose it is.
# shellcheck shell=sh
# knownbad license: The following files have no copyright information:
spdx=SPDX
printf '<!--\n%s-License-Identifier: MIT\n-->\n\n# Notes\n\nA page of notes.\n' "$spdx" >doc/notes.md
grep -q 'License-Identifier: MIT' doc/notes.md
