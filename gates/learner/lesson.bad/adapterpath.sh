# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson tells Debian 12 users to set lldb-dap.executable-path to a
# program that Debian 12 does not have.
# shellcheck shell=sh
# knownbad lesson: doc/lesson.md sets lldb-dap.executable-path to /usr/bin/lldb-dap-16 on Debian 12, which has no such program
sed -i 's|`/usr/bin/lldb-vscode-16` on$|`/usr/bin/lldb-dap-16` on|' doc/lesson.md
grep -q '/usr/bin/lldb-dap-16' doc/lesson.md
