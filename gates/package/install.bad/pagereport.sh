# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/output.md quotes a report in words that the program does not write.
# shellcheck shell=sh
# knownbad install: doc/output.md:15 quotes a report that the program never writes
sed -i '15s/`raised DEVICE_ERROR : text not completely written to standard output`/`raised DEVICE_ERROR : text not written to standard output`/' doc/output.md
grep -q 'text not written to standard output' doc/output.md
