# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program words its report of an exhausted heap anew, and the manual
# page's DIAGNOSTICS keeps the old words.
# shellcheck shell=sh
# knownbad install: the manual page's DIAGNOSTICS (doc/linkedlistdemo.1.in) and the reports the program writes differ
sed -i 's/^        message = "heap exhausted";$/        message = "out of memory";/' src/demonstration.cpp
grep -q 'message = "out of memory";' src/demonstration.cpp
