# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# FetchContent_Declare names a commit pasted in, the one before 1.17.0's,
# not the commit that cmake/googletest.cmake pins above it.
# shellcheck shell=sh
# knownbad fetched-googletest: was not checked out at 52eb8108c5bdec04579160ae17225d66034bd723
sed -i 's/^      GIT_TAG ${linkedlistdemo_googletest_commit})$/      GIT_TAG 54915d462bb64e9b2bd1a3f0e70c00e6f5d817fb)/' cmake/googletest.cmake
grep -q 'GIT_TAG 54915d462bb64e9b2bd1a3f0e70c00e6f5d817fb)' cmake/googletest.cmake
