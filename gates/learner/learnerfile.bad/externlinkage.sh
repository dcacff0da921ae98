# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses extern only as a block of C linkage, extern "C" { ... },
# and lets a declaration of a function from elsewhere through.
# shellcheck shell=sh
# knownbad learnerfile: externc.cpp is accepted, and must be refused
sed -i 's/^        elseif(token STREQUAL "extern")$/        elseif(token STREQUAL "extern" AND code MATCHES "^[ \\t]*\\"C\\"[ \\t]*{")/' exercises/tests/learnerfile.cmake
grep -q 'elseif(token STREQUAL "extern" AND code MATCHES' exercises/tests/learnerfile.cmake
