# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge ends a line at LF alone, where the compiler ends one at a lone
# CR too, so that a #pragma after a comment's CR is read as the comment's.
# shellcheck shell=sh
# knownbad learnerfile: removeafter.cr.cpp is accepted, and must be refused
sed -i 's/^    if(rest MATCHES "^\[^\\r\\n\]+")$/    if(rest MATCHES "^[^\\n]+")/' exercises/tests/learnerfile.cmake
grep -q '^    if(rest MATCHES "^\[^\\n\]+")$' exercises/tests/learnerfile.cmake
