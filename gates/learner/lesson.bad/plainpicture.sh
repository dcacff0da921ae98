# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson's picture in plain characters is not what gdb draws in the C
# locale.
# shellcheck shell=sh
# knownbad lesson: gdb in the C locale does not draw step 1 as doc/lesson.md shows it
sed -i 's/^c ==> \[2|\*\]====+$/c ==> [2|*]===+/' doc/lesson.md
grep -q '^c ==> \[2|\*\]===+$' doc/lesson.md
