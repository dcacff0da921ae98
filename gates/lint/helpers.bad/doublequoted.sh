# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# shassign writes its value between double quotes, in which sh expands a
# $ and a backquote.
# shellcheck shell=sh
# knownbad helpers: shassign wrote a value that sh reads back as
sed -i "s|^  printf \"%s='%s'\\\\n\" \"\$1\" \".*\"\$|  printf '%s=\"%s\"\\\\n' \"\$1\" \"\$2\"|" gates/lib/lib.sh
grep -q "^  printf '%s=\"%s\"\\\\n' \"\$1\" \"\$2\"\$" gates/lib/lib.sh
