# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses digraphs, %: and <: among them, as it refuses trigraphs,
# where C++17 reads them as the tokens that they stand for.
# shellcheck shell=sh
# knownbad learnerfile: honest/find.cpp is refused (1), and must be accepted
sed -i '/a trigraph, which some compilers read as/{n;s/$/\n    if(physical MATCHES "(<:|:>|<%|%>|%:)")\n      refuse(${number} "has ${CMAKE_MATCH_1}, a digraph, which some compilers read otherwise: write the token itself")\n    endif()/;}' exercises/tests/learnerfile.cmake
grep -q 'a digraph, which some compilers read otherwise' exercises/tests/learnerfile.cmake
