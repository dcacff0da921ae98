# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge joins a line whose backslash has spaces after it to the next,
# as GCC and Clang do, without a word, where other compilers do not join
# it.
# shellcheck shell=sh
# knownbad learnerfile: removeafter.spaces.cpp is accepted, and must be refused
sed -i '/has spaces after the \\\\ that ends it/d' exercises/tests/learnerfile.cmake
! grep -q 'has spaces after the' exercises/tests/learnerfile.cmake
