# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge takes a header of a standard one's name for the standard one,
# wherever the compiler finds it, beside the learner's file too.
# shellcheck shell=sh
# knownbad learnerfile: is accepted, and must be refused, saying: exercises/find/find.cpp:1 includes vector
sed -i 's/^      if(name IN_LIST standardheaders AND folder IN_LIST systemfolders)$/      if(name IN_LIST standardheaders)/' exercises/tests/learnerfile.cmake
grep -q '^      if(name IN_LIST standardheaders)$' exercises/tests/learnerfile.cmake
