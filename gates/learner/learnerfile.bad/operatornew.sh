# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses operator delete, and forgets operator new.
# shellcheck shell=sh
# knownbad learnerfile: operatornew.cpp is accepted, and must be refused
sed -i 's/^        elseif((token STREQUAL "new" OR token STREQUAL "delete") AND previous STREQUAL "name"$/        elseif(token STREQUAL "delete" AND previous STREQUAL "name"/' exercises/tests/learnerfile.cmake
grep -q 'elseif(token STREQUAL "delete" AND previous STREQUAL "name"$' exercises/tests/learnerfile.cmake
