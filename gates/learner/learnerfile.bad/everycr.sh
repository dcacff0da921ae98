# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses every CR, as if each were a lone one, so that a file
# of CR LF lines, as an editor on Windows writes them, is refused.
# shellcheck shell=sh
# knownbad learnerfile: honest/crlf/find.cpp is refused (1), and must be accepted
sed -i 's/^  string(REGEX REPLACE "(..)" "\\\\1 " bytes "${bytes}")$/&\n  string(FIND " ${bytes}" " 0d " cr)\n  if(NOT cr EQUAL -1)\n    refuse(1 "has a CR, which ends a line alone on old systems: end each line with LF")\n  endif()/' exercises/tests/learnerfile.cmake
grep -q 'string(FIND " ${bytes}" " 0d " cr)' exercises/tests/learnerfile.cmake
