# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The harness defines the kind of its message sockets for the systems that
# its guard names alone, and uses it everywhere: each file compiles on the
# other systems, and the tests do not link there.
# shellcheck shell=sh
# knownbad posix: define on Linux alone (behind #if defined(__linux__)): harness::messagekind
sed -i -e '/^#else$/{N;/\nconst int messagekind = SOCK_DGRAM;$/d;}' tests/support/harness.cpp
! grep -q 'messagekind = SOCK_DGRAM' tests/support/harness.cpp
