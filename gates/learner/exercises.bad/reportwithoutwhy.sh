# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The report to read gives each exercise its verdict alone, without why
# it did not pass.
# shellcheck shell=sh
# knownbad exercises: .md does not say fail for
sed -i '/^    if(NOT why STREQUAL "")$/,/^    endif()$/d' exercises/grade.cmake
! grep -q 'string(APPEND readable ". ${why}")' exercises/grade.cmake
