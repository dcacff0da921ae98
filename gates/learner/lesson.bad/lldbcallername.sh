# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# lldb's draw names the caller that has a name by its whole name,
# linkedlistdemo::(anonymous namespace)::script(...), not as gdb's does.
# shellcheck shell=sh
# knownbad lesson: lldb's draw head in insertafter does not say: draw: head is not in this frame
sed -i 's/shortname(caller.GetFunctionName()) if caller else None/caller.GetFunctionName() if caller else None/' doc/chain.py
grep -q ' caller.GetFunctionName() if caller else None' doc/chain.py
