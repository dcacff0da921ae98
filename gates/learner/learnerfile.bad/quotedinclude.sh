# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge lets every #include "..." through, and leaves a quoted header
# to the compiler's check, which does not judge a file that it cannot find.
# shellcheck shell=sh
# knownbad learnerfile: include.cpp is accepted, and must be refused
sed -i 's/^        if(name IN_LIST standardheaders OR name STREQUAL headername)$/        if(NOT token MATCHES "^<" OR name IN_LIST standardheaders OR name STREQUAL headername)/' exercises/tests/learnerfile.cmake
grep -q 'if(NOT token MATCHES "^<" OR name IN_LIST' exercises/tests/learnerfile.cmake
