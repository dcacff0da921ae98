# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The first picture's caption names the line of the second step.
# shellcheck shell=sh
# knownbad lesson: the README's pictures are not what gdb draws, step by step
sed -i 's/^step 1: c->next = a->next;   the new cell now points at 3 too$/step 1: a->next = c;   the new cell now points at 3 too/' doc/lesson.md
grep -q '^step 1: a->next = c;' doc/lesson.md
