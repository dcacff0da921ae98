# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The walk-through tests look for lldb by Debian 12's name alone,
# lldb-16: Debian 13, whose lldb has no such name, cannot configure them.
# shellcheck shell=sh
# knownbad fresh-debian.13: The walk-throughs need gdb and lldb: LLDB not found
sed -i 's/^  find_program(LINKEDLISTDEMO_LLDB NAMES lldb-16 lldb)$/  find_program(LINKEDLISTDEMO_LLDB lldb-16)/' tests/CMakeLists.txt
grep -q '^  find_program(LINKEDLISTDEMO_LLDB lldb-16)$' tests/CMakeLists.txt
