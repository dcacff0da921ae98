# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# shassign formats its value with %b, so that a backslash in it starts an
# escape, and \n becomes a line break.
# shellcheck shell=sh
# knownbad helpers: shassign wrote a value that sh reads back as
sed -i "s|^  printf \"%s='%s'\\\\n\" \"\$1\" |  printf \"%s='%b'\\\\n\" \"\$1\" |" gates/lib/lib.sh
grep -q "^  printf \"%s='%b'" gates/lib/lib.sh
