# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page's DIAGNOSTICS names a report that the program never
# writes.
# shellcheck shell=sh
# knownbad install: the manual page's DIAGNOSTICS (doc/linkedlistdemo.1.in) and the reports the program writes differ
sed -i 's/^\.B raised DEVICE_ERROR : line terminator not written to standard output$/.B raised DEVICE_ERROR : line feed not written to standard output/' doc/linkedlistdemo.1.in
grep -q 'line feed not written' doc/linkedlistdemo.1.in
