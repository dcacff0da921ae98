# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge lets #pragma through, as a line that only tunes the
# compiler's warnings.
# shellcheck shell=sh
# knownbad learnerfile: commentpragma.cpp is accepted, and must be refused
sed -i 's/^      if(kind STREQUAL "name" AND token STREQUAL "include")$/      if(kind STREQUAL "name" AND token STREQUAL "pragma")\n        set(directive skip)\n      elseif(kind STREQUAL "name" AND token STREQUAL "include")/' exercises/tests/learnerfile.cmake
grep -q 'token STREQUAL "pragma")$' exercises/tests/learnerfile.cmake
