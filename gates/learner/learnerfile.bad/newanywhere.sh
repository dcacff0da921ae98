# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses new and delete wherever they stand, not only after
# operator, so that the answers, which make and free cells, are refused.
# shellcheck shell=sh
# knownbad learnerfile: exercises/clear/answer.cpp is refused (1), and must be accepted
sed -i '/^        elseif((token STREQUAL "new" OR token STREQUAL "delete") AND previous STREQUAL "name"$/{N;s/ AND previous STREQUAL "name"\n            AND previousname STREQUAL "operator")$/)/;}' exercises/tests/learnerfile.cmake
grep -q '^        elseif((token STREQUAL "new" OR token STREQUAL "delete"))$' exercises/tests/learnerfile.cmake
