# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page calls a macro that the man macros do not have.
# shellcheck shell=sh
# knownbad install: ERROR: skipping unknown macro: .XB
sed -i 's/^\.SH EXIT STATUS$/.SS EXIT STATUS\n.XB never/' doc/linkedlistdemo.1.in
grep -q '^\.XB never' doc/linkedlistdemo.1.in
