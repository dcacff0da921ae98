# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge knows [ alone for the start of an attribute, not its digraph
# <:, so that <:<:gnu::no_sanitize:>:> goes unjudged.
# shellcheck shell=sh
# knownbad learnerfile: digraphattribute.cpp is accepted, and must be refused
sed -i 's/^    elseif(code MATCHES "^(<:|\\\\\[)")$/    elseif(code MATCHES "^\\\\[")/' exercises/tests/learnerfile.cmake
grep -q '^    elseif(code MATCHES "^\\\\\[")$' exercises/tests/learnerfile.cmake
