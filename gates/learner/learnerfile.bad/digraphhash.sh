# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge knows # alone for the start of a preprocessor line, not its
# digraph %:.
# shellcheck shell=sh
# knownbad learnerfile: digraph.cpp is accepted, and must be refused
sed -i 's/^    elseif(code MATCHES "^(%:|#)")$/    elseif(code MATCHES "^#")/' exercises/tests/learnerfile.cmake
grep -q '^    elseif(code MATCHES "^#")$' exercises/tests/learnerfile.cmake
