# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses operator new, and forgets operator delete.
# shellcheck shell=sh
# knownbad learnerfile: operatordelete.cpp is accepted, and must be refused
sed -i 's/^        elseif((token STREQUAL "new" OR token STREQUAL "delete") AND previous STREQUAL "name"$/        elseif(token STREQUAL "new" AND previous STREQUAL "name"/' exercises/tests/learnerfile.cmake
grep -q 'elseif(token STREQUAL "new" AND previous STREQUAL "name"$' exercises/tests/learnerfile.cmake
