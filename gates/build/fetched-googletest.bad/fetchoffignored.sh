# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# With fetching off, the configure no longer stops on the missing
# GoogleTest: it reads LINKEDLISTDEMO_FETCH_GTEST the wrong way round.
# shellcheck shell=sh
# knownbad fetched-googletest: and no GoogleTest installed did not fail
sed -i 's/^    if(NOT LINKEDLISTDEMO_FETCH_GTEST OR (FETCHCONTENT_FULLY_DISCONNECTED$/    if(LINKEDLISTDEMO_FETCH_GTEST AND NOT LINKEDLISTDEMO_FETCH_GTEST OR (FETCHCONTENT_FULLY_DISCONNECTED/' cmake/googletest.cmake
grep -q 'if(LINKEDLISTDEMO_FETCH_GTEST AND NOT' cmake/googletest.cmake
