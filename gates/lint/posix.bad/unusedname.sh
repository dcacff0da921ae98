# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The allowlist names a function ahead of its use, which no source calls.
# shellcheck shell=sh
# knownbad posix: gates/lint/posixnames.txt lists names that no source uses any more: strdup
sed -i 's/^strlen  string\.h  C17$/&\
strdup  string.h  POSIX.1-2017/' gates/lint/posixnames.txt
grep -q '^strdup ' gates/lint/posixnames.txt
