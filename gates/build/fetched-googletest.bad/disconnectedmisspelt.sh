# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The check on fetching off misspells CMake's FETCHCONTENT_FULLY_DISCONNECTED,
# so that a distribution's disconnected build goes on to FetchContent and
# fails there, without saying what to install.
# shellcheck shell=sh
# knownbad fetched-googletest: the configure with -DFETCHCONTENT_FULLY_DISCONNECTED=ON failed without naming 'need GoogleTest'
sed -i 's/^    if(NOT LINKEDLISTDEMO_FETCH_GTEST OR (FETCHCONTENT_FULLY_DISCONNECTED$/    if(NOT LINKEDLISTDEMO_FETCH_GTEST OR (FETCHCONTENT_FULL_DISCONNECTED/' cmake/googletest.cmake
grep -q '(FETCHCONTENT_FULL_DISCONNECTED$' cmake/googletest.cmake
