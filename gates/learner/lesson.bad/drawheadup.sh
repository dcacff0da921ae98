# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# gdb's draw counts the frames up to the caller that has a name from the
# caller itself, one too few: it tells the learner to type up 0.
# shellcheck shell=sh
# knownbad lesson: draw head in insertafter does not say: draw: head is not in this frame
sed -i 's/shortname(caller.name()), len(callers) + 1)$/shortname(caller.name()), len(callers))/' doc/chain.py
grep -q 'shortname(caller.name()), len(callers))$' doc/chain.py
