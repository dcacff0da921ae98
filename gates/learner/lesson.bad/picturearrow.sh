# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The README's picture after step 2, drawn by hand, has c's arrow one
# column short of the new cell, where gdb draws it right under it.
# shellcheck shell=sh
# knownbad lesson: the README's pictures are not what gdb draws, step by step
sed -i '/^step 2: a->next = c;/,/^```/s/^c ═════════════╝$/c ════════════╝/' doc/lesson.md
grep -q '^c ════════════╝$' doc/lesson.md
