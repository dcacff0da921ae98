# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Where no GoogleTest is installed, the build takes Debian's sources in
# /usr/src/googletest, where there are some, in place of the fetch, to
# need no network: what it builds is then not 1.17.0's commit.
# shellcheck shell=sh
# knownbad oldest-toolchain: was not checked out at 52eb8108c5bdec04579160ae17225d66034bd723
sed -i 's|^    # One look at the repository first, where nothing was fetched before: a$|    if(EXISTS /usr/src/googletest/CMakeLists.txt AND NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST)\n      set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)\n    endif()\n&|' cmake/googletest.cmake
grep -q 'set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)' cmake/googletest.cmake
