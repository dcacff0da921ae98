# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The stop where git is not found is gone, as if FetchContent would say
# it: without git, the configure blames the repository instead.
# shellcheck shell=sh
# knownbad fetched-googletest: the configure without git does not say that git is missing
sed -i '/^      if(NOT GIT_FOUND)$/,/^      endif()$/d' cmake/googletest.cmake
! grep -q "if(NOT GIT_FOUND)" cmake/googletest.cmake
