# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The allowlist's line for recv loses where it is documented, which POSIX
# does not specify.
# shellcheck shell=sh
# knownbad posix: a name without its header or where it is specified: gates/lint/posixnames.txt:
sed -i 's/^recv  sys\/socket\.h  .*$/recv  sys\/socket.h/' gates/lint/posixnames.txt
grep -qx 'recv  sys/socket\.h' gates/lint/posixnames.txt
